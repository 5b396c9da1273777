/*
 * Runs actions on nodes in a scene that is otherwise empty and compares where they end with sums
 * worked out by hand. Each test attaches actions, lets the player advance frame by frame, then
 * reads the node's position, scale or rotation. Callbacks made with note() add letters to the
 * shared trace, which shows which steps ran and in what order.
 */
#include "engine/Sprite.h"
#include "tests/engine/EmptyScene.h"

namespace kelvara {
namespace {

using Actions = EmptyScene;

TEST_F(Actions, ByActionsAddUpAndOverlappingToActionsStillArrive)
{
    // The three run side by side and add up: x is 10 + 1 and y is 4 + 1. The jump's height of 30
    // leaves nothing behind once it lands.
    Node& drifter = scene.add<Node>().run(moveBy(1, {10, 0})).run(moveBy(0.5, {0, 4})).run(jumpBy(1, {1, 1}, 30, 2));
    Node& tool = scene.add<Node>().placeAt({700, 300}).run(ease(backOut, moveTo(0.3, {100, 112.4})));
    player.wait(0.1);
    tool.run(ease(bounceOut, moveTo(0.3, {100, 112.4})));
    player.wait(0.9);

    EXPECT_THAT(drifter.position(), IsNear(11, 5));
    EXPECT_EQ(tool.position(), (Point{100, 112.4}));
    EXPECT_FALSE(tool.hasActions());
}

TEST_F(Actions, EachInstantStepRunsOnceAndInOrderUnderAnyEase)
{
    // Several of these curves run backwards or past the end, so a note can be crossed more than
    // once, yet it may write its letter only once. The 0.001 s wait is shorter than a frame.
    for (const Curve curve : {bounceIn, bounceOut, bounceInOut, backOut, backInOut, elasticIn, slowElasticIn}) {
        trace.clear();
        Node& node = scene.add<Node>().run(
            atSpeed(0.8, ease(curve, sequence(note('a'), moveBy(0.3, {5, 0}), note('b'), wait(0.001), note('c'),
                                              together(scaleTo(0.3, 2), moveBy(0.1, {5, 0})), note('d')))));
        player.wait(1);
        EXPECT_EQ(trace, "abcd");
        EXPECT_THAT(node.position(), IsNear(10, 0));
        EXPECT_EQ(node.scale(), (Point{2, 2}));
    }
}

TEST_F(Actions, AnEaseOvershootsTheLastStepOfASequence)
{
    // The overshoot is about a tenth of 1.5 s, or 0.15 s. That is a quarter of the 0.6 s scaling,
    // so the scale can peak near 1.25.
    Node& holder = scene.add<Node>().setScale(0).run(ease(backInOut, sequence(wait(0.9), scaleTo(0.6, 1))));
    EXPECT_TRUE(player.waitUntil([&] { return holder.scale().x > 1.1; }, 1.5));
}

TEST_F(Actions, AnEaseDoesNotFlingTheRepeatsAndEasesInsideItOffTheirPath)
{
    Node& shaker =
        scene.add<Node>().run(ease(bounceOut, repeat(8, sequence(moveBy(0.1, {5, 0}), moveBy(0.1, {-5, 0})))));
    // The dip of 0.16 s reaches the inner ease as progress -0.16. Carried on in a straight line
    // that gives -0.16 * 5 = -0.8; the exponential curve itself would throw the node much further.
    Node& slider = scene.add<Node>().run(ease(backInOut, sequence(ease(exponentialOut, moveTo(1, {5, 0})), wait(0.6))));
    double shakerLeast = 0;
    double sliderLeast = 0;
    for (int frame = 0; frame < 100; ++frame) {
        player.step();
        shakerLeast = std::min(shakerLeast, shaker.position().x);
        sliderLeast = std::min(sliderLeast, slider.position().x);
    }
    EXPECT_NEAR(shakerLeast, 0, 0.01);
    EXPECT_NEAR(sliderLeast, -0.8, 0.01) << "the outer ease dips by a tenth of the whole 1.6 s";
    EXPECT_THAT(shaker.position(), IsNear(0, 0));
}

TEST_F(Actions, LeftOverTimeCarriesOnAndStepsThatAFrameJumpsOverAreCompleted)
{
    Node& node =
        scene.add<Node>().run(sequence(moveBy(0.001, {1, 0}), note('a'), moveBy(0.009, {1, 0}), rotateTo(1, 100)));
    // A frame of 1/60 s holds more than three of these repeats, and 0.5 / 0.005 gives 100 of them.
    Node& endless = scene.add<Node>().run(repeat(4294967295, moveBy(0.005, {1, 0})));
    player.wait(0.5);

    EXPECT_EQ(trace, "a");
    EXPECT_THAT(node.position(), IsNear(2, 0));
    EXPECT_NEAR(node.rotation(), 49, 1e-5);
    EXPECT_THAT(endless.position(), IsNear(100, 0));
}

TEST_F(Actions, AStepIsToldToStopWhenItCompletesButNotWhenItIsRemoved)
{
    struct Stopping : Step {
        Stopping(std::string& notes, char letter) : Step(0.5), trace(notes), name(letter) {}
        void stop(Playback&) override { trace += name; }
        std::string& trace;
        char name;
    };
    const auto stopping = [&](char name) { return std::make_unique<Stopping>(trace, name); };
    // The letters a and d complete at 0.5 s and b at 1 s; c is still under way when the actions
    // are stopped at 1.2 s.
    Node& node = scene.add<Node>().run(sequence(stopping('a'), stopping('b'), stopping('c'))).run(stopping('d'));
    player.wait(1.2);
    node.stopActions();
    player.wait(1);
    EXPECT_EQ(trace, "adb");
}

TEST_F(Actions, ACallbackMayStopItsOwnActionStartAnotherOrRemoveItsNode)
{
    Node& node = scene.add<Node>();
    node.run(sequence(call([&] { node.stopActions().run(note('b')); }), note('x')));
    player.step();
    EXPECT_EQ(trace, "") << "what is added during a frame waits for the next";

    const int before = Node::liveCount();
    // The child's callback removes its parent, and the child with it. The count was taken before
    // the child existed, so it falls by one.
    node.add<Node>().run(sequence(call([&] { node.removeFromParent(); }), note('y')));
    player.wait(0.1);
    EXPECT_EQ(trace, "b");
    EXPECT_EQ(Node::liveCount(), before - 1);
}

TEST_F(Actions, AFrameAnimationTakesEachPicturesSizeAndStaysOnTheLast)
{
    Sprite& sprite = scene.add<Sprite>().run(frames(0.5, {"Simulator_menu.png", "Indication.png"}));
    player.wait(0.4);
    EXPECT_EQ(sprite.picture()->name(), "Simulator_menu.png");
    player.wait(2);
    EXPECT_EQ(sprite.size(), (Size{160, 160}));
}

} // namespace
} // namespace kelvara
