/*
 * Covers the way from launch to the choice of surgeries and the behaviour of that screen: its
 * buttons, labels, doctor and popup. The tests from launch go through the real start-up, and one
 * of them compares host calls and music with a timeline in seconds, while the Choice tests open
 * the screen directly. There the buttons need about two seconds to land, so a test that presses
 * them waits first.
 */
#include "Classes/shell/Level_screen_surgery.h"
#include "tests/shell/Timeline.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

constexpr Point heartButton{215, 845};
constexpr Point earButton{575, 845};
constexpr Point backButton{60, 1096};
constexpr Point doctor{373, 300};

TEST(FromLaunch, TheHostHearsOfEveryScreenInOrderOnTheWayToTheChoiceAndBack)
{
    Player player;
    player.tap({384, 512});
    player.back();
    // Brings the clock to 5.5 whatever the touches took, for example 5.3 more seconds at 0.2; the
    // times checked below count from launch and depend on it.
    player.wait(5.5 - player.now());
    playToChoice(player);
    player.tap(backButton);
    ASSERT_TRUE(player.waitForScene("Main_screen_surgry", 0.5));

    EXPECT_THAT(player.all("host"),
                ElementsAre(testing::StartsWith("setTrackerWithTrackingId"), "hideMore",
                            "sendScreen Kelvara : Main_screen_surgry", "mainScreenTrue", "showMore",
                            "sendScreen Tarnwick : LoadingScene", "mainScreenFalse", "hideMore", "showInterstitialAd",
                            "sendScreen Kelvara : Level_screen_surgery", "mainScreenFalse", "showMore", "hideMore",
                            "sendScreen Kelvara : Main_screen_surgry"));
    EXPECT_THAT(timesOf(player, "showInterstitialAd", "host"), areTimes({7.1}));
    EXPECT_THAT(timesOf(player, "Surgery_Level_Screen.mp3", "music"), areTimes({10.0}));
    EXPECT_THAT(timesOf(player, "Main_Screen_Sound.mp3", "music"), areTimes({0.5, 11.4}));
    expectNothingAmiss(player);
}

TEST(FromLaunch, EachButtonLeadsToItsOwnExamination)
{
    for (const auto& [surgery, examination] : {std::pair{Surgery::stomach, "Stomach_Operation_View"},
                                               {Surgery::heart, "Heart_Operation_View"},
                                               {Surgery::ear, "phase_3"},
                                               {Surgery::liver, "phase4_liver_surgery"}}) {
        Player player;
        player.miss = {20, -20};
        playToChoice(player);
        chooseSurgery(player, surgery);
        EXPECT_EQ(player.scene(), examination);
    }
}

class Choice : public testing::Test {
protected:
    Player player;
    Level_screen_surgery& choice = player.open<Level_screen_surgery>();
};

TEST_F(Choice, OnlyTheFirstPressOfALandedButtonCounts)
{
    // At 1.7 seconds the ear button has not landed, so this press must be lost; otherwise the ear
    // surgery would open instead of the heart's.
    player.wait(1.7);
    player.tap(earButton);
    player.wait(2.2); // the heart is swelling
    player.tap(heartButton);
    // The heart has been chosen, so these two presses must neither sound nor change the way.
    player.tap(earButton);
    player.tap(backButton);

    EXPECT_THAT(player.all("sound"), ElementsAre("tool_comlete_Particle_sound.mp3", "Setting_Panel_Tap_Sound.mp3"));
    EXPECT_EQ(player.sightings("FOURTH_LEVELS04.png").at(0).opacity, 254);
    EXPECT_TRUE(player.waitForScene("Heart_Operation_View", 2));
}

TEST_F(Choice, EachLabelStaysOnItsButtonAndTheFourStillMatch)
{
    constexpr double besidePlate = 22; // of a button's picture, only the plate's shadow and rounded end
    player.wait(2);
    std::vector<double> heights;
    for (const auto& [button, label] : {std::pair{"SS_FIRST_LEVELS01.png", "Ear Surgery"},
                                        {"SS_THIRD_LEVELS03.png", "Stomach Surgery"},
                                        {"FOURTH_LEVELS04.png", "Heart Surgery"},
                                        {"SS_SECOND_LEVELS02.png", "Liver Surgery"}}) {
        const Rect card = player.boxOf(button);
        const Rect text = player.boxOf(label);
        EXPECT_GE(text.x, card.x + besidePlate) << label;
        EXPECT_LE(text.right(), card.right() - besidePlate) << label;
        heights.push_back(text.height);
    }
    // The shortest label may be no less than 0.8 of the tallest: beside one of 30, a label of 24
    // passes and one of 23 fails.
    EXPECT_GE(std::ranges::min(heights), 0.8 * std::ranges::max(heights)) << "a label shrunk out of the set";
}

TEST_F(Choice, TheDoctorCheersAndBlinksInTurnAndRestsAfterATickle)
{
    const Character& character = characterIn(choice);
    player.tap(doctor);
    EXPECT_EQ(character.playing(1), "Tap");
    EXPECT_FALSE(player.waitUntil([&] { return !character.playing(0).empty(); }, 3.4));

    std::vector<std::string> specials;
    std::string_view last;
    // Each change on track 0 is followed, but only the two specials are kept; the 120 seconds
    // limit the wait for one change, not for the whole loop.
    while (specials.size() < 6 && player.waitUntil([&] { return character.playing(0) != last; }, 120)) {
        last = character.playing(0);
        if (last == "Happy" || last == "Idle_EB")
            specials.emplace_back(last);
    }
    EXPECT_EQ(specials.size(), 6U);
    // No two neighbours alike, with just two names to choose from, means that they strictly
    // alternate.
    EXPECT_EQ(std::ranges::adjacent_find(specials), specials.end());
}

TEST_F(Choice, AnOpenPopupHoldsTouchesAndTakesOneBackKey)
{
    isShopPopupOpen = isMultiLanguagePopupOpen = true;
    choice.addLayer().setTag(2373);
    player.wait(2);
    player.tap(backButton);
    player.back();
    // The popup held off the tap on the back button, and the back key only removed the layer; it
    // takes the second key to leave.
    EXPECT_EQ(player.scene(), "Level_screen_surgery");
    EXPECT_EQ(choice.childWithTag(2373), nullptr);

    player.back();
    EXPECT_EQ(player.scene(), "Main_screen_surgry");
}

} // namespace
} // namespace kelvara
