/*
 * Checks timers, changes of scene, and touches. The Scenes fixture puts a Clock node in the
 * running scene: it counts frames in update() and records the count whenever a timer calls it.
 * Touch listeners write a letter for each phase into the trace, so one string shows who heard what
 * and in which order. Changes of scene are asked of the director and take effect as the player
 * steps, so the tests step before they look at the scene, its depth or the number of live nodes.
 */
#include "engine/Menu.h"
#include "tests/engine/EmptyScene.h"

namespace kelvara {
namespace {

/// Writes down the frames on which its callbacks run.
struct Clock : Node {
    void tick() { ticks.push_back(frame); }
    // Starts itself again from inside its own callback, to show that a delay of zero waits for
    // another frame instead of firing in a loop.
    void again()
    {
        tick();
        after(0, &Clock::again);
    }
    void update(Seconds) override { ++frame; }

    int frame = 0;
    std::vector<int> ticks;
};

class Scenes : public EmptyScene {
protected:
    /// Notes each phase of a touch by a letter.
    TouchListener& listenOn(Node& node, std::string letters = "bmec")
    {
        // The letters are captured by value, since the listener outlives this call. Returning true
        // claims the touch, without which the later phases would not follow.
        const auto noting = [=, this](std::size_t phase) {
            return [=, this](const Touch&) { return (trace += letters[phase], true); };
        };
        return node.listen(TouchListener{noting(0), noting(1), noting(2), noting(3)});
    }

    Clock& clock = scene.add<Clock>();
};

using Timers = Scenes;
using Touches = Scenes;

TEST_F(Timers, StartingOneAgainOnlySetsItsInterval)
{
    // At 60 frames a second the first tick stays due at frame 30, although a delay of 5 s is asked
    // for at frame 15. The repeating timer starts at frame 60 and keeps its elapsed 15 frames when
    // its interval becomes 0.5 s, hence 90 and 120. Only restartEvery begins afresh: 0.1 s after
    // frame 120, then a second later.
    clock.after(0.5, &Clock::tick);
    player.wait(0.25);
    clock.after(5, &Clock::tick);
    player.wait(0.75);
    clock.every(1, &Clock::tick);
    player.wait(0.25);
    clock.every(0.5, &Clock::tick);
    player.wait(0.75);
    clock.restartEvery(1, &Clock::tick, 0.1);
    // Names a timer that is not running; the one for tick must not be touched by it.
    clock.cancel(&Clock::again);
    player.wait(1.5);
    EXPECT_THAT(clock.ticks, ElementsAre(30, 90, 120, 126, 186));
}

TEST_F(Timers, ALambdaNamesNoTimerSoEachOneFiresAtItsOwnTime)
{
    // Were the two taken for one timer, the second call would merely change the first and leave a
    // single tick.
    clock.after(0.5, [this] { clock.tick(); });
    clock.after(0.25, [this] { clock.tick(); });
    player.wait(1);
    EXPECT_THAT(clock.ticks, ElementsAre(15, 30));
}

TEST_F(Timers, ZeroMeansTheNextFrameAfterItsPerFrameStep)
{
    clock.every(0, &Clock::tick);
    clock.after(0, &Clock::again);
    player.wait(0.05);
    // The count is already 1 at the first tick, so update() runs before the timers of the same
    // frame.
    EXPECT_THAT(clock.ticks, ElementsAre(1, 1, 2, 2, 3, 3));
}

TEST_F(Scenes, BothAnimateDuringATransitionAndNeitherHearsInput)
{
    for (const auto transition : {fade, crossFade}) {
        auto next = std::make_unique<Scene>("next");
        next->run(sequence(wait(0.6), note('i')));
        listenOn(*next);
        // The next scene is not on yet, so its 0.6 s must not begin to run here. If they did, the
        // 'i' would be cleared away below.
        player.wait(1);
        trace.clear();
        director().runningScene()->run(sequence(wait(0.7), note('o')));

        director().replace(transition(1, std::move(next)));
        player.step();
        player.down({1, 1});
        // With the step before it this makes 59 frames, one short of the full second; the next
        // step ends the transition.
        player.wait(1 - 2.0 / 60);
        EXPECT_EQ(player.scene(), "");
        player.step();
        EXPECT_EQ(player.scene(), "next");
        // The finger went down during the transition, so the new scene did not hear it begin and
        // must not hear it end.
        player.up({1, 1});
        EXPECT_EQ(trace, "io");
    }
}

/// A headless screen that notes the pictures that it is asked to make ready.
class PreparingScreen final : public Screen {
public:
    void setAttributes(const ViewAttributes& attributes) override { inner_.setAttributes(attributes); }
    bool isOpen() const override { return inner_.isOpen(); }
    void open(std::string_view name) override { inner_.open(name); }
    Size frameSize() const override { return inner_.frameSize(); }
    std::shared_ptr<const Picture> loadPicture(const std::filesystem::path& file) override
    {
        return inner_.loadPicture(file);
    }
    std::shared_ptr<const Picture> renderText(std::string_view text, const TextStyle& style,
                                              const std::filesystem::path& font) override
    {
        return inner_.renderText(text, style, font);
    }
    // Only records, in the order of the frame; a quad without a picture is noted as "colour".
    void prepare(const Frame& frame) override
    {
        for (const Sheet& sheet : frame.sheets) {
            for (const Quad& quad : sheet.quads)
                prepared.push_back(quad.picture ? quad.picture->name() : "colour");
        }
    }
    void present(const Frame& frame) override { inner_.present(frame); }
    bool save(const Frame& frame, Size pixels, const std::filesystem::path& file) override
    {
        return inner_.save(frame, pixels, file);
    }

    std::vector<std::string> prepared;

private:
    headless::HeadlessScreen inner_{{768, 1280}};
};

/// What a scene that comes in holds to show is made ready at once, even what it hides for now; only what waits at
/// scale 0 to be zoomed in is left for later.
TEST(ComingScene, IsPreparedWhenItComesWithAllItHidesButWhatWaitsAtScaleZero)
{
    // Declared before the player, which is given its address and must be gone first.
    PreparingScreen screen;
    Player player({.screen = &screen});
    player.wait(1);
    for (const auto transition : {fade, crossFade}) {
        auto next = std::make_unique<Scene>("next");
        // Four ways of not being seen: hidden, transparent, outside the screen, and at scale zero
        // through the parent layer. The first three must be prepared all the same.
        next->addSprite("bg_02.png", {384, 512}).hide();
        next->addSprite("opera_Cotton.png", {384, 512}).setOpacity(0);
        next->addSprite("opera_Scissors.png", {5000, 5000});
        next->addLayer().setScale(0).addSprite("opera_Mark.png", {384, 512});
        // Drops what was noted for earlier scenes, so that the list holds what this change asks
        // for.
        screen.prepared.clear();

        director().replace(transition(1, std::move(next)));
        player.step();
        EXPECT_THAT(screen.prepared, testing::IsSupersetOf({"bg_02.png", "opera_Cotton.png", "opera_Scissors.png"}));
        EXPECT_THAT(screen.prepared, Not(Contains("opera_Mark.png")));
        EXPECT_TRUE(director().compose().changingScene);
        player.wait(1);
        EXPECT_FALSE(director().compose().changingScene);
    }
}

TEST_F(Scenes, ACoveredSceneGoesOnWhereItStoodAndForgetsAFingerLiftedMeanwhile)
{
    listenOn(scene);
    clock.after(0.5, &Clock::tick);
    player.down({1, 1}, 0);
    player.down({1, 1}, 1);
    auto cover = std::make_unique<Scene>("cover");
    listenOn(*cover, "BMEC");
    director().push(std::move(cover));
    player.wait(2);
    // The cover did not see this finger go down, so it writes no 'E'. The scene below has lost the
    // finger by the time it returns, and the repeated release further down adds nothing; finger 1
    // is still held and gives the one 'e'.
    player.up({1, 1}, 0);
    director().pop();
    player.wait(1);
    player.up({1, 1}, 0);
    player.up({1, 1}, 1);

    // The tick comes at the scene's own frame 30: the two seconds under the cover do not count.
    EXPECT_THAT(clock.ticks, ElementsAre(30));
    EXPECT_EQ(trace, "bbe");
    EXPECT_TRUE(inOrder(player.all("scene"), {"empty", "cover", "empty"}));
}

TEST_F(Scenes, SeveralChangesInOneFrameOrInATransitionLeaveOneSceneAndNoLeak)
{
    // Two changes in one frame, then two more halfway through the transition. The pop must not
    // take away the last scene.
    director().replace(fade(1, std::make_unique<Scene>("a")));
    director().replace(crossFade(1, std::make_unique<Scene>("b")));
    player.wait(0.5);
    director().replace(std::make_unique<Scene>("c"));
    director().pop();
    player.wait(2);
    EXPECT_EQ(player.scene(), "c");
    EXPECT_EQ(director().depth(), 1U);
    // Just scene "c" is left, so the first scene, its clock and the scenes passed over have all
    // been destroyed.
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(Scenes, ACoverAskedForInTheFrameOfAnotherChangeLeavesNoSceneBuried)
{
    const auto named = [](const char* name) { return std::make_unique<Scene>(name); };
    // Once a replacement is asked for, neither the push before it nor the one after it may leave a
    // scene on the stack.
    director().push(named("too early"));
    director().replace(named("home"));
    director().push(named("too late"));
    player.step();
    EXPECT_EQ(player.scene(), "home");
    EXPECT_EQ(director().depth(), 1U);

    director().push(named("cover"));
    director().push(named("second cover"));
    player.step();
    // One pop is enough to get back to "home", so the two pushes put down a single cover.
    // Replacing with null must not undo the pop.
    director().pop();
    director().replace(nullptr);
    player.step();
    EXPECT_EQ(player.scene(), "home");
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(Touches, EveryClaimantGetsOneMoveAFrameAndTheEndFrontFirst)
{
    listenOn(scene.addLayer());
    // Added later, so it lies in front and its capitals come first. Scale zero does not keep it
    // from hearing touches.
    listenOn(scene.addLayer().setScale(0), "BMEC");
    listenOn(scene, "----").enabled = false;
    player.down({1, 1});
    // Sixteen moves arrive between two frames and must be merged into one for each listener.
    for (int i = 0; i < 16; ++i)
        player.game().input.touch(TouchPhase::moved, {0, {2, 2}});
    player.up({3, 3});
    player.down({1, 1}, 2);
    player.cancel({1, 1}, 2);
    // The finger was cancelled, so this move belongs to no touch and writes nothing.
    player.move({1, 1}, 2);
    EXPECT_EQ(trace, "BbMmEeBbCc");
}

TEST_F(Touches, AFingerLiftedInTheBackgroundLetsGoOnReturn)
{
    listenOn(scene);
    player.down({1, 1});
    player.background();
    // Nothing is delivered in the background; the lost release is made up for when the game
    // returns, while the tap leaves no trace.
    player.up({1, 1});
    player.tap({1, 1});
    EXPECT_EQ(trace, "b");
    player.foreground();
    EXPECT_EQ(trace, "be");
}

TEST_F(Touches, AMenuItemTakesTheTouchAndFiresOnReleaseOnlyWhileItShowsAndIsEnabled)
{
    listenOn(scene);
    Layer& holder = scene.addLayer();
    MenuItem& item = holder.add<Menu>().addItem("Indication.png", [&](MenuItem&) { trace += '!'; }).placeAt({384, 512});
    // The item claims the touch, so the scene behind it hears neither this tap nor the drag. The
    // drag ends away from the item and so does not fire it.
    player.tap({384, 512});
    player.drag({384, 512}, {0, 0});
    EXPECT_EQ(trace, "!");

    item.setEnabled(false);
    player.tap({384, 512});
    item.setEnabled(true);
    holder.hide();
    player.tap({384, 512});
    EXPECT_EQ(trace, "!bebe");
}

TEST_F(Touches, AMenuItemMayRemoveItself)
{
    listenOn(scene);
    scene.add<Menu>().addItem("Indication.png", &MenuItem::removeFromParent).placeAt({384, 512});
    player.tap({384, 512});
    // The item is gone after the first tap, so this one falls through to the scene.
    player.tap({384, 512});
    EXPECT_EQ(trace, "be");
}

} // namespace
} // namespace kelvara
