/*
 * Checks the three screens that show a cured patient, all handled through their common base
 * CuredPatientScreen. The table of cases holds what differs between them, and the EachCuredPatient
 * tests run once for each case, while the CuredPatient tests compare the screens or try single
 * calls. The StillPatient tests cancel the screen's timers, call the face's operations by hand and
 * compare where pictures are drawn before and after.
 */
#include "Classes/unreached/CuredPatientScreen.h"
#include "tests/face/FaceWatch.h"

namespace kelvara {
namespace {

constexpr const char* chime = "tool_comlete_Particle_sound.mp3";

struct ScreenCase {
    const char* name;
    CuredPatientScreen& (*open)(Player&);
    std::vector<std::string> sounds;
    std::string art;
    // The number in the file name of the lips picture that Normal_Expression must bring back.
    int restingLips;
    Frames blink;
    int breathsIn11Seconds;
    /// Back to front.
    std::vector<std::string> stacking;
};

// Returns the base class, so that the three instantiations have one type and fit the function
// pointer in ScreenCase.
template <class Screen>
CuredPatientScreen& open(Player& player)
{
    return player.open<Screen>();
}

// Both blinks run up to frame 10 and end on 1; the squeeze puts 13, 15, 14 and 16 in between. They
// are compared for equality, so order counts.
const Frames squeeze{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 14, 16, 1};
const Frames wink{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1};

const std::array screens{
    ScreenCase{
        "Stomach_Done",
        open<Stomach_Done>,
        {"i think my patient is good now .mp3", chime, chime},
        "phase4_",
        15,
        squeeze,
        3,
        {"Done_Body.png", "char_4_pent.png", "char_4_shirt.png", "phase3_char1_face.png", "phase3_Hair_3_1.png"}},
    ScreenCase{"phase4_Done",
               open<phase4_Done>,
               {"wow the surgery is over .mp3", chime, chime},
               "phase4_",
               16,
               squeeze,
               4,
               {"Done_Body.png", "char_3_pent.png", "phase4_left_hair.png", "phase4_char1_ear_L.png",
                "phase4_char1_face.png", "phase4_char1_hair.png", "phase4_left_flower.png", "char_3_shirt.png"}},
    ScreenCase{"Phase_3_Done",
               open<Phase_3_Done>,
               {chime, "aha everything is perfect now .mp3", chime},
               "phase1_",
               15,
               wink,
               4,
               {"Done_Body.png", "char_2_pent.png", "char_2_shirt.png", "phase1_char1_face.png", "phase1_Hair_1.png",
                "hair_cut_part.png"}},
};

// The test names are built from this text, so a case's name may hold only letters, digits and
// underscores.
void PrintTo(const ScreenCase& screen, std::ostream* out)
{
    *out << screen.name;
}

class EachCuredPatient : public testing::TestWithParam<ScreenCase> {
protected:
    // The order of these members matters: the screen is opened last, with the player and the case
    // above it.
    Player player;
    const ScreenCase& expected = GetParam();
    CuredPatientScreen& screen = expected.open(player);
};

INSTANTIATE_TEST_SUITE_P(, EachCuredPatient, testing::ValuesIn(screens), testing::PrintToStringParamName());

TEST_P(EachCuredPatient, IsPraisedAndSmilesBlinksAndBreathes)
{
    // The times form one line from the opening of the screen: lips are watched for 2 seconds, the
    // blink from 4.9 to 5.5, and breaths and sounds are counted at 11. Changing one wait moves all
    // the later checks.
    EXPECT_THAT(watch(player, expected.art + "char1_lips_", 2), testing::IsSupersetOf({9, 15, 16, 17}));
    player.wait(2.9);
    EXPECT_EQ(watch(player, expected.art + "eye_ani_R_", 0.6), expected.blink);
    player.wait(5.5);
    EXPECT_EQ(player.count("log", breathLine), expected.breathsIn11Seconds);
    EXPECT_EQ(player.all("sound"), expected.sounds);

    // The reset comes at a time the test does not fix, so it waits for the log line, for up to two
    // minutes of game time.
    ASSERT_TRUE(player.waitUntil([&] { return player.count("log", resetLine) > 0; }, 120));
    screen.Patient_Face.Normal_Expression();
    EXPECT_TRUE(player.sees(expected.art + "char1_lips_" + std::to_string(expected.restingLips) + ".png"));
}

TEST_P(EachCuredPatient, LeavesOnlyThroughTheDoneButton)
{
    player.wait(1.1);
    // Neither a tap away from the button nor the back key may start a change of scene, so the same
    // name must still run a second later.
    player.tap({384, 750});
    player.back();
    player.wait(1);
    EXPECT_EQ(player.scene(), expected.name);

    const Point button = placeOf(player, "Done_Button.png");
    player.tap(button);
    player.wait(0.3);
    // Both taps sound, but the first one sets the time of leaving: the loading screen must come
    // within 0.25 seconds of the second tap, which is little more than half a second after the
    // first.
    player.tap(button);
    EXPECT_EQ(player.count("sound", "Setting_Panel_Tap_Sound.mp3"), 2);
    EXPECT_TRUE(player.waitForScene("LoadingScene", 0.25)) << "the second tap does not put it off";
}

TEST_P(EachCuredPatient, StandsInItsOwnOrderOfClothesAndHead)
{
    std::vector<std::string> drawn;
    // Sheets and quads are walked from back to front, so the list of names is the stacking order.
    // Other pictures may lie between the expected ones.
    for (const Sheet& sheet : director().compose().sheets) {
        for (const Quad& quad : sheet.quads)
            drawn.push_back(quad.picture->name());
    }
    EXPECT_TRUE(inOrder(drawn, expected.stacking));
}

TEST_P(EachCuredPatient, FindsThePicturesOfEveryOperation)
{
    // The operations themselves assert nothing here; a picture that cannot be found shows up as a
    // missing event in the check below.
    runEveryOperation(player, screen.Patient_Face);
    expectNothingAmiss(player);
}

TEST(CuredPatient, OnlyTheStomachsScreenSetsThePatientAndOnlyItIsNotReported)
{
    Player player;
    const auto reports = [&](const std::string& name) {
        return testing::Value(player.all("host"), Contains(testing::HasSubstr("Kelvara : " + name)));
    };
    // The stomach's screen comes last because it is the one that sets the patient. The selector is
    // checked before each opening, so a change made by either of the other two would be noticed.
    for (const ScreenCase& screen : {screens[2], screens[1], screens[0]}) {
        EXPECT_EQ(Which_Character_Is_Select, 0);
        screen.open(player);
    }
    EXPECT_EQ(Which_Character_Is_Select, stomachPatient);
    EXPECT_EQ(level_common, 2);
    EXPECT_TRUE(reports("phase4_Done") && reports("Phase_3_Done"));
    EXPECT_FALSE(reports("Stomach_Done"));
}

TEST(CuredPatient, TheSpareWaysOutLeadOn)
{
    Player player;
    player.open<Stomach_Done>().Scene_Change();
    EXPECT_TRUE(player.waitForScene("Cutting_common", 1.2));
    player.open<phase4_Done>().Redirect_Level();
    EXPECT_TRUE(player.waitForScene("LoadingScene", 0.1));
}

TEST(CuredPatient, MakesTheBannersRoomOnlyWhenAsked)
{
    Player player;
    Phase_3_Done& screen = player.open<Phase_3_Done>();
    // The value is a percentage of the full height: 90.7 gives a scale of 0.907.
    ScalePixels = 90.7F;
    screen.ScaleMyView();
    player.wait(0.6);
    EXPECT_DOUBLE_EQ(screen.scale().y, 1) << "the host has not asked";

    // The request is used up by the call that answers it, which is why it is set again before the
    // second way of scaling.
    IsScaleWithAnimation = true;
    screen.ScaleMyView();
    player.wait(0.6);
    EXPECT_THAT(screen.scale(), IsNear(1, 0.9));
    EXPECT_FALSE(IsScaleWithAnimation);

    IsScaleWithAnimation = true;
    screen.ScaleMyView_Init();
    // No frame passes between the call and this check, so this variant has to scale at once. The
    // tolerance allows for 90.7 being held as a float.
    EXPECT_NEAR(screen.scale().y, 0.907, 1e-6);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_EQ(player.all("host").back(), "mainScreenFalse");
}

/// A patient whose timers are stopped, so that only the test moves her.
class StillPatient : public testing::Test {
protected:
    template <class Screen>
    FullBodyFace& stand()
    {
        Screen& screen = player.open<Screen>();
        // The timers go first, so that they start nothing new during the wait, which gives
        // movements already begun time to end.
        screen.cancelTimers();
        player.wait(2.5);
        return screen.Patient_Face;
    }

    Point at(std::string_view picture) const { return placeOf(player, picture); }
    // The box is upright, so it grows wider when the picture inside it is turned; the tests use
    // this to notice a tilt.
    double widthOf(std::string_view picture) const { return player.sightings(picture).at(0).box.width; }

    Player player;
};

TEST_F(StillPatient, HerPigtailsFollowTheFingerOnlyForTheLiversPatient)
{
    FullBodyFace& face = stand<phase4_Done>();
    const Point pigtail = at("phase4_left_hair.png");
    const Point nose = at("phase4_char1_nose.png");
    const Point white = at("phase4_char1_white_part_L.png");
    // The finger stays down for the whole test, so both calls of Move_Animation below have the
    // same touch to follow.
    player.down({685, 857});

    face.Move_Animation();
    EXPECT_THAT(at("phase4_char1_nose.png") - nose, IsNear(3.16, 5.03));
    EXPECT_THAT(at("phase4_left_hair.png") - pigtail, IsNear(0, 0));

    // The screen stays the same and only the selector changes, so the selector must be what lets
    // the pigtails move. Offsets are still measured from the places taken before the first call.
    Which_Character_Is_Select = earOrLiverPatient;
    face.Move_Animation();
    EXPECT_THAT(at("phase4_left_hair.png") - pigtail, IsNear(5, 5));
    EXPECT_THAT(at("phase4_char1_white_part_L.png") - white, IsNear(0, 0));
}

TEST_F(StillPatient, HerBrowsGlideBackALittleHigherThanTheyBegan)
{
    FullBodyFace& face = stand<Phase_3_Done>();
    const Point brow = at("orange_phase1_char1_eyebrow_L_1.png");
    const Point curls = at("hair_cut_part.png");
    face.Move_Animation();
    face.Stop_Animation();
    player.wait(0.3);
    // The brow ends 5 units above its start, not on it, while the curls return exactly.
    EXPECT_THAT(at("orange_phase1_char1_eyebrow_L_1.png") - brow, IsNear(0, 5));
    EXPECT_THAT(at("hair_cut_part.png") - curls, IsNear(0, 0));
}

TEST_F(StillPatient, WhatAGlanceOrADoubtTurnsComesUprightAgain)
{
    FullBodyFace& face = stand<Phase_3_Done>();
    const double shirt = widthOf("char_2_shirt.png");
    const double brow = widthOf("orange_phase1_char1_eyebrow_R_1.png");

    face.Yad_Exp_Left();
    // A turned brow has a wider box; one unit more is enough to tell it from the brow at rest.
    EXPECT_GT(widthOf("orange_phase1_char1_eyebrow_R_1.png"), brow + 1);
    player.wait(3);
    face.Right_Eye_Expression();
    player.wait(1);
    EXPECT_GT(widthOf("char_2_shirt.png"), shirt + 1);
    player.wait(2.5);
    EXPECT_NEAR(widthOf("char_2_shirt.png"), shirt, 0.01);
    // Another brow picture is showing by now, and it must be as wide as the first one was at rest.
    EXPECT_NEAR(widthOf("orange_phase1_char1_eyebrow_R_6.png"), brow, 0.01);
}

TEST_F(StillPatient, TheLipClipsGoByThePatientSelector)
{
    FullBodyFace& face = stand<phase4_Done>();
    // Sets the selector, starts the clip and gives it one frame before the lips are watched for 12
    // seconds. The result is the list of lip pictures seen in the given art.
    const auto lipsFor = [&](int patient, const std::string& art) {
        Which_Character_Is_Select = patient;
        face.Lips_Normal_Animation();
        player.step();
        return watch(player, art + "char1_lips_", 12);
    };
    EXPECT_THAT(lipsFor(heartPatient, "phase4_"), ElementsAre(14));
    EXPECT_THAT(lipsFor(stomachPatient, "phase4_"), ElementsAre(5, 14, 7));
    // The screen is still phase4_Done, yet the lips now come from the phase1 pictures: the
    // selector alone chooses the art as well as the clip.
    EXPECT_THAT(lipsFor(2, "phase1_"), ElementsAre(8, 14, 5, 7));
}

} // namespace
} // namespace kelvara
