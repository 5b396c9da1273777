/*
 * Checks the completion screen after a surgery: the praise it speaks, how it leaves, and how its
 * character alternates between two animations. The patient is a global that has to be set before
 * the screen opens, because the praise is heard soon after. The tests read the recorded sounds and
 * the scene name, and the last one watches the character frame by frame.
 */
#include "Classes/kit/ToolSteps.h"
#include "Classes/stages/Heart_Done.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

#include <algorithm>

namespace kelvara {
namespace {

TEST(Completion, PraisesEachSurgeryWithItsOwnLine)
{
    constexpr const char* fanfare = "level_comlete_Particle_sound.mp3";
    // Patient 2 gets a general line, and 0 gets the fanfare without any words.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {stomachPatient, {"i think my patient is good now .mp3", fanfare}},
        {heartPatient, {"wow the heart surgery was succesful.mp3", fanfare}},
        {earOrLiverPatient, {"aha everything is perfect now .mp3", fanfare}},
        {2, {"wow the surgery is over .mp3", fanfare}},
        {0, {fanfare}},
    };
    for (const auto& [patient, sounds] : cases) {
        Player player;
        Which_Character_Is_Select = patient;
        player.open<Heart_Done>();
        player.wait(0.6);
        // Compares the whole list, so an extra sound or another order fails as well.
        EXPECT_EQ(player.all("sound"), sounds);
        playCompletion(player);
        EXPECT_EQ(player.scene(), "LoadingScene");
        expectNothingAmiss(player);
    }
}

TEST(Completion, LeavesHalfASecondAfterTheFirstTapOnDone)
{
    Player player;
    player.open<Heart_Done>();
    // This tap away from the button and the back key below must not leave the screen, or the three
    // taps on Done would go unheard.
    player.tap({384, 600});
    player.wait(2);
    player.back();

    const Seconds firstTap = player.now();
    for (int tap = 0; tap < 3; ++tap) {
        player.tap({384, 126});
        player.wait(0.1);
    }
    EXPECT_EQ(player.count("sound", buttonSound), 3);
    ASSERT_TRUE(player.waitForScene("LoadingScene"));
    // Counted from the first tap. If the later taps, about 0.1 s and 0.2 s on, restarted the
    // delay, the result would be near 0.7 s.
    EXPECT_NEAR(player.now() - firstTap, 0.5, 0.04);
}

TEST(Completion, TheCharacterCheersAndBlinksInTurn)
{
    Player player;
    std::vector<Node*> nodes;
    player.open<Heart_Done>().collect(nodes);
    const auto isCharacter = [](Node* node) { return dynamic_cast<Character*>(node) != nullptr; };
    const auto& character = dynamic_cast<Character&>(**std::ranges::find_if(nodes, isCharacter));

    std::vector<std::string_view> specials;
    std::string_view before;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        player.step();
        const std::string_view playing = character.playing(0);
        // An animation is noted when it starts, not on each frame it lasts. Others in between
        // reset the comparison, so Happy, something else and Happy again are noted as two.
        if (playing != before && (playing == "Happy" || playing == "Idle_EB"))
            specials.push_back(playing);
        before = playing;
    }
    // Asks for enough entries to make the next check mean something, since an empty list has no
    // equal neighbours either.
    EXPECT_GE(specials.size(), 4U);
    EXPECT_EQ(std::ranges::adjacent_find(specials), specials.end());
}

} // namespace
} // namespace kelvara
