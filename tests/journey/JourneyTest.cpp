#include "Classes/journey/Blood_Bacteria1.h"
#include "Classes/journey/Blood_Bacteria11.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

#include <set>

namespace kelvara {
namespace {

constexpr Point liverKnob{663, 217};
constexpr Point stomachKnob{650, 220};
constexpr const char* hum = "Joystick.m4a";
constexpr const char* sonar = "stomach_navigator button tap.mp3";

class Journey : public testing::Test {
protected:
    Journey() { player.open(std::make_unique<Scene>("examination")); }

    template <class Search>
    void visit()
    {
        director().push(Search::scene());
        director().endFrame();
    }

    /// Visits the stomach until the object lies at this place.
    void visitStomachWithObjectAt(Point place)
    {
        rndmObject = 1;
        for (int attempt = 0; attempt < 200; ++attempt) {
            visit<Blood_Bacteria11>();
            if (testing::Value(screenPlaceOf("stomuch_coin.png"), IsNear(place.x, place.y)))
                return;
            director().pop();
        }
        FAIL() << "the object never lies there";
    }

    Point screenPlaceOf(std::string_view picture) const { return onScreen(placeOf(player, picture)); }
    Point lens() const { return screenPlaceOf("Blood_Round.png"); }
    Point knob() const { return screenPlaceOf("phase4_machine_02.png"); }

    Point nextStep()
    {
        const Point before = lens();
        player.step();
        return lens() - before;
    }

    /// Takes the knob, pushes it, and keeps the finger still.
    void hold(Point centre, Point push, Seconds duration = 0)
    {
        player.down(centre);
        player.move(centre + push);
        player.wait(duration);
    }

    Player player;
};

TEST_F(Journey, TheKnobSteersInEightDirectionsAndNotFromItsMiddle)
{
    struct Case {
        Point push;
        Point step;
        const char* name;
    };
    visit<Blood_Bacteria1>();
    hold(liverKnob, {22, -22});
    EXPECT_THAT(nextStep(), IsNear(0, 0));

    // The middle cell reaches 22.75 to each side.
    for (const auto& [push, step, name] : {Case{{22, 60}, {0, 5}, "N"},
                                           {{0, -23}, {0, -5}, "S"},
                                           {{-68, 0}, {-5, 0}, "W"},
                                           {{23, -22}, {5, 0}, "E"},
                                           {{23, 23}, {5, 5}, "NE"},
                                           {{-40, 40}, {-5, 5}, "NW"},
                                           {{-23, -60}, {-5, -5}, "SW"},
                                           {{40, -40}, {5, -5}, "SE"},
                                           {{22.75, 22.75}, {0, 5}, "N"}}) {
        player.move(liverKnob + push);
        EXPECT_THAT(nextStep(), IsNear(step.x, step.y)) << name;
        EXPECT_EQ(player.all("log").back(), name);
    }
}

TEST_F(Journey, TheLensKeepsItsCourseUntilAnyFingerLifts)
{
    visit<Blood_Bacteria1>();
    hold(liverKnob, {40, 0});
    player.move(liverKnob + Point{-5, 0});  // into the middle
    player.move(liverKnob + Point{-69, 0}); // out of reach
    EXPECT_THAT(knob(), IsNear(658, 217));
    EXPECT_THAT(nextStep(), IsNear(5, 0));

    player.down({100, 100}, 1);
    EXPECT_THAT(player.recorder.loops(), ElementsAre(hum));
    player.up({100, 100}, 1);
    player.move(liverKnob + Point{40, 0});
    EXPECT_THAT(nextStep(), IsNear(0, 0));
    EXPECT_THAT(knob(), IsNear(663, 217));
    EXPECT_THAT(player.recorder.loops(), IsEmpty());
}

TEST_F(Journey, TheLensStopsAtTheEdgeWithoutSlidingAndTheDuskStillCoversTheScreen)
{
    visit<Blood_Bacteria1>();
    for (const auto& [push, end] : {std::pair<Point, Point>{{40, 40}, {764, 892}},
                                    {{0, 40}, {764, 1022}},
                                    {{-40, -40}, {4, 262}},
                                    {{0, -40}, {4, 2}}}) {
        hold(liverKnob, push, 3);
        player.up(liverKnob);
        EXPECT_THAT(lens(), IsNear(end.x, end.y));
        const Rect dusk = player.boxOf("Blood_backgrounds_iphone0 (2).png");
        EXPECT_TRUE(dusk.contains({0, -128}) && dusk.contains({768, 1152}));
    }
}

TEST_F(Journey, TheCoinAndTheKeyAreFoundAtEachOfTheTenPlaces)
{
    for (const auto& [object, picture] : {std::pair{1, "stomuch_coin.png"}, {2, "StomachOperation_keyView_kEY.png"}}) {
        rndmObject = object;
        std::set<std::string> places;
        for (std::size_t round = 0; places.size() < 10 && round < 100; ++round) {
            check_scale_stomach = false;
            player.miss = misses.at(round % misses.size());
            visit<Blood_Bacteria11>();
            places.insert(testing::PrintToString(screenPlaceOf(picture)));
            playStomachJourney(player);
            ASSERT_EQ(player.scene(), "examination");
            EXPECT_TRUE(check_scale_stomach);
        }
        EXPECT_EQ(places.size(), 10U);
    }
    expectNothingAmiss(player);
}

TEST_F(Journey, ARestingFingerFindsTheObjectByItsMiddleAndTheLensSettlesOnIt)
{
    visitStomachWithObjectAt({200, 680});
    hold(stomachKnob, {-40, 40});
    EXPECT_THAT(player.recorder.loops(), testing::UnorderedElementsAre(hum, sonar));
    ASSERT_TRUE(player.waitUntil([] { return check_scale_stomach; }));
    const Seconds foundAt = player.now();
    EXPECT_THAT(lens(), IsNear(314, 582));

    player.move(stomachKnob + Point{40, 0});
    player.wait(1);
    EXPECT_THAT(lens(), IsNear(200, 680));
    EXPECT_THAT(player.recorder.loops(), ElementsAre(hum));

    ASSERT_TRUE(player.waitForScene("examination"));
    EXPECT_NEAR(player.now() - foundAt, 1.5, 0.04);
    EXPECT_EQ(player.count("sound", "tool_comlete_Particle_sound.mp3"), 1);
    EXPECT_TRUE(inOrder(player.all("sound"), {"let's find out whats wrong.mp3", "drag the light .mp3"}));
}

TEST_F(Journey, AnyMovingFingerFindsAnObjectThatTheLensOnlyBrushes)
{
    visitStomachWithObjectAt({200, 680});
    hold(stomachKnob, {-40, 40}, 0.1);
    player.up(stomachKnob);
    player.down({50, 50});
    EXPECT_FALSE(check_scale_stomach);
    player.move({51, 50});
    EXPECT_TRUE(check_scale_stomach);
}

TEST_F(Journey, AllNineSpotsAreFoundOnEveryVisit)
{
    int visits = 0;
    for (const Point miss : misses) {
        player.miss = miss;
        visit<Blood_Bacteria1>();
        EXPECT_EQ(level_liver_comp, 2);
        playLiverJourney(player);
        ASSERT_EQ(player.scene(), "examination");
        EXPECT_EQ(level_liver_comp, 1);
        EXPECT_EQ(player.count("sound", "oh he has problem here .mp3"), ++visits);
        EXPECT_EQ(player.count("sound", "tool.mp3"), visits);
    }
    expectNothingAmiss(player);
}

TEST_F(Journey, ASpotCountsOnceAndOnlyWhileTheLensIsSteered)
{
    visit<Blood_Bacteria1>();
    player.down(liverKnob);
    player.wait(1); // a spot lies under the lens from the start
    EXPECT_FALSE(player.heard("oh he has problem here .mp3"));

    player.move(liverKnob + Point{-40, 0});
    player.wait(3); // and two more on the way west
    EXPECT_NEAR(player.boxOf("phase4_progressbar_02.png").width, 0.33 * 400, 0.01);
}

TEST_F(Journey, LeftWithFingersOnTheKnobItStopsItsLoopsButNoOtherSound)
{
    const auto keepHoldingUntilItIsLeft = [&](Point centre) {
        ASSERT_TRUE(player.waitUntil([] { return check_scale_stomach || level_liver_comp == 1; }));
        player.up(centre);
        hold(centre, {40, 0});
        player.down(centre, 1);
        audio().loop("ECG.mp3");
        ASSERT_TRUE(player.waitForScene("examination"));
        EXPECT_THAT(player.recorder.loops(), ElementsAre("ECG.mp3"));
        audio().stopAllEffects();
    };
    visitStomachWithObjectAt({200, 680});
    hold(stomachKnob, {-40, 40});
    keepHoldingUntilItIsLeft(stomachKnob);
    player.up(stomachKnob, 0);
    player.up(stomachKnob, 1);
    check_scale_stomach = false;

    visit<Blood_Bacteria1>();
    for (const auto& [push, duration] : {std::pair<Point, Seconds>{{-40, 0}, 0.6}, {{0, 40}, 0.5}, {{40, 0}, 1}}) {
        player.up(liverKnob);
        hold(liverKnob, push, duration);
    }
    keepHoldingUntilItIsLeft(liverKnob);
}

} // namespace
} // namespace kelvara
