/*
 * Watches a patient's face from outside, by the pictures on the screen, their places and the log.
 * seat() opens a scene with a Chair that holds a PatientFace in a given style; a test then calls
 * operations on it or moves a finger, lets time pass, and compares. Places are in the layout's
 * coordinates, and resting places such as (372, 800) for the head recur as the state to which the
 * face must return. The last test needs no face: it compares the picture files themselves.
 */
#include "Classes/face/PatientFace.h"
#include "tests/face/FaceWatch.h"

#include <map>
#include <regex>
#include <set>

namespace kelvara {
namespace {

// Beginnings of series names; the frame number and ".png" are put behind them.
const std::string lips = "phase3_char1_lips_";
const std::string leftLid = "phase3_eye_ani_L_";
constexpr const char* head = "phase3_char1_face.png";
constexpr const char* leftEye = "phase3_char1_eyeball_L.png";
constexpr const char* rightEye = "phase3_char1_eyeball_R.png";
constexpr const char* leftEar = "phase3_char1_ear_L.png";

/// A scene with nothing but the patient, whose timers have not been started.
class Chair final : public SceneLayer {
public:
    // The face is handed the layer while that is still being built. init() comes last because it
    // builds the rig through the finished face.
    explicit Chair(const FaceStyle& style) : face(*this, style) { init(); }

    PatientFace face;

private:
    void init() override
    {
        useTallLayout();
        face.Build_Face_Rig();
    }
    void onTouchesMoved() override { face.Move_Animation(); }
    void onTouchesEnded() override { face.Stop_Animation(); }
};

class CloseUp : public testing::Test {
protected:
    PatientFace& seat(const FaceStyle& style)
    {
        auto scene = std::make_unique<Scene>("chair");
        // Taken before the scene is handed over. The node itself does not move, so the reference
        // holds until the next call to seat() replaces the scene.
        PatientFace& face = scene->add<Chair>(style).face;
        player.open(std::move(scene));
        return face;
    }

    Point at(std::string_view picture) const { return placeOf(player, picture); }
    bool blinksWithin(Seconds time)
    {
        // Lid frame 1 is the open eye, so a blink has begun as soon as that picture is missing.
        return player.waitUntil([&] { return !player.sees(leftLid + "1.png"); }, time);
    }
    // The face follows on a move, not on the first touch, so both are needed.
    void pointAt(Point point)
    {
        player.down(onScreen(point));
        player.move(onScreen(point));
    }

    Player player;
};

TEST_F(CloseUp, EveryOperationFindsItsPicturesInEveryStyle)
{
    for (const FaceStyle* style : {&heartFace, &liverFace, &earFace, &stomachFace}) {
        runEveryOperation(player, seat(*style));
        EXPECT_TRUE(player.sees(style->gown));
    }
    // Asked once at the end, for all four styles together.
    expectNothingAmiss(player);
}

TEST_F(CloseUp, TheSoreEarLiesBetweenTwoCopiesOfTheHair)
{
    PatientFace& face = seat(earFace);
    std::vector<std::string> drawn;
    for (const Sheet& sheet : director().compose().sheets) {
        for (const Quad& quad : sheet.quads)
            drawn.push_back(quad.picture->name());
    }
    // The same hair picture must appear both before and after the ear, or the ear would lie wholly
    // above or below the hair.
    EXPECT_TRUE(inOrder(drawn, {earFace.gown, head, "phase1_Hair_1.png", leftEar, "phase1_Hair_1.png"}));

    // Dragging turns the head and must not bring the hidden copy back.
    face.hair2->hide();
    player.drag({100, 100}, {300, 700});
    EXPECT_EQ(player.sightings("phase1_Hair_1.png").size(), 1U);
}

TEST_F(CloseUp, TheWholeHeadOrOnlyTheEyesFollowTheFingerAndGlideBack)
{
    seat(heartFace);
    pointAt({737, 309});
    // In this style the head moves as well, and the eyes and brows with it.
    EXPECT_THAT(at(leftEye), IsNear(343, 806.5));
    EXPECT_THAT(at(head), IsNear(374.19, 797.05));
    EXPECT_THAT(at("phase3_char1_eyebrow_L_1.png"), IsNear(336.86, 827.74));
    player.up(onScreen({737, 309}));
    player.wait(0.3);
    EXPECT_THAT(at(leftEye), IsNear(337, 809));
    EXPECT_THAT(at(head), IsNear(372, 800));

    seat(liverFace);
    pointAt({737, 309});
    // These points lie below and above the band that is followed. Were they followed, x 0 would
    // pull the eyes to the left, but they stay where the last accepted point put them.
    player.move(onScreen({0, 199}));
    player.move(onScreen({0, 925}));
    EXPECT_THAT(at(leftEye), IsNear(343, 806.5)) << "a finger outside the band is not followed";
    EXPECT_THAT(at(head), IsNear(372, 800));
}

TEST_F(CloseUp, ADragStopsTheBlinkingAndOnlySomePatientsTakeItUpAgain)
{
    for (const auto& [style, resumes] :
         {std::pair{&heartFace, true}, {&earFace, true}, {&liverFace, false}, {&stomachFace, false}}) {
        SCOPED_TRACE(style->gown);
        seat(*style).startBlinkTimer();
        // The first blink is due about five seconds after the timer starts. The 0.6 s watched next
        // cover it whole, from open lid through frame 14 and back to open.
        EXPECT_FALSE(blinksWithin(4.9));
        EXPECT_THAT(watch(player, leftLid, 0.6), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1));

        pointAt({100, 100});
        // Longer than one blink interval, so a timer still running under the finger would show.
        EXPECT_FALSE(blinksWithin(6));
        player.up(onScreen({100, 100}));
        EXPECT_FALSE(blinksWithin(4.9));
        // A face that resumes waits a full interval from the release, so its blink falls between
        // 4.9 s and 5.2 s.
        EXPECT_EQ(blinksWithin(0.3), resumes);
    }
}

TEST_F(CloseUp, NoMoreThanTwoBreathsPassWithoutABlink)
{
    PatientFace& face = seat(heartFace);
    std::string blinks;
    for (int breath = 0; breath < 30; ++breath) {
        face.Breath_Animation();
        // More than one lid frame in the half second means that he blinked with this breath.
        blinks += watch(player, leftLid, 0.5).size() > 1 ? 'b' : '-';
        player.wait(0.5);
        EXPECT_THAT(at(head), IsNear(372, 805.76));
        // Lets the breath run out, so that each one starts from the resting head.
        player.wait(1.1);
    }
    // The choice varies, so 30 breaths must show both a breath without a blink and two blinks in a
    // row. After the first breath no two may pass without one; leaving that first letter out
    // allows such a pair only at the very start.
    EXPECT_THAT(blinks, testing::AllOf(testing::HasSubstr("-"), testing::HasSubstr("bb")));
    EXPECT_THAT(blinks.substr(1), Not(testing::HasSubstr("--")));
}

TEST_F(CloseUp, GlancesLookAsideAndLeaveEverythingAsItWas)
{
    PatientFace& face = seat(heartFace);
    face.Right_Eye_Expression();
    EXPECT_THAT(watch(player, lips, 1.5), ElementsAre(9, 13, 12, 9, 10, 5));
    // The eye has moved more than 7 to the left of its own white, measured against it so that a
    // shift of the whole head does not count.
    EXPECT_LT(at(leftEye).x, at("phase3_char1_white_part_L.png").x - 7);
    face.Left_Side_Animation();
    player.wait(3.6);

    EXPECT_THAT(at(head), IsNear(372, 800));
    EXPECT_THAT(at(rightEye), IsNear(409, 809));
    EXPECT_THAT(at(leftEar), IsNear(296, 790));
    EXPECT_THAT(at("phase3_char1_eyebrow_R_1.png"), IsNear(413, 832));
    EXPECT_THAT(at(lips + "9.png"), IsNear(373, 737));
}

TEST_F(CloseUp, UnhappyLooksFrownAndPassByThemselves)
{
    // What one expression does: where the right eye goes, and which brow picture shows and where.
    struct Look {
        LivingFace::Operation expression;
        Point eye;
        const char* brow;
        Point browPlace;
    };
    // The right eye rests at (409, 809), so the sad look moves it 8 to the left and 2 down, while
    // crying lifts it by 9. For the last look the eye stays put and the brow tells it apart.
    for (const auto& [expression, eye, brow, browPlace] : {
             Look{&LivingFace::Sad_Expression, {401, 807}, "phase3_char1_eyebrow_L_1.png", {342, 826}},
             Look{&LivingFace::Cry_Expression, {409, 818}, "phase3_char1_eyebrow_R_1.png", {406, 831}},
             Look{&LivingFace::Yad_Exp_Left, {409, 812}, "phase3_char1_eyebrow_L_3.png", {332, 831}},
             Look{&LivingFace::Yad_Exp_Right, {409, 809}, "phase3_char1_eyebrow_R_3.png", {413, 835}},
         }) {
        SCOPED_TRACE(brow);
        (seat(heartFace).*expression)();
        EXPECT_THAT(watch(player, lips, 1), ElementsAre(9, 12, 13));
        EXPECT_THAT(at(rightEye), IsNear(eye.x, eye.y));
        EXPECT_THAT(at(brow), IsNear(browPlace.x, browPlace.y));
        // No reset is called for here: the lips go back through 9, 10 and 5 to the resting 9 on
        // their own, and eye and brow must be back too.
        EXPECT_THAT(watch(player, lips, 3.6), ElementsAre(13, 9, 10, 5, 9));
        EXPECT_THAT(at(rightEye), IsNear(409, 809));
        EXPECT_THAT(at("phase3_char1_eyebrow_L_6.png"), IsNear(332, 831));
    }
}

TEST_F(CloseUp, APendingResetIsNeitherPutOffNorRepeated)
{
    PatientFace& face = seat(liverFace);
    face.Cry_Expression();
    player.wait(2);
    // A reset is already pending from the crying. It must come within the next half second,
    // counted from the first expression; a wait begun anew here would end later.
    face.Sad_Expression();
    player.wait(0.5);
    EXPECT_EQ(player.count("log", resetLine), 1);
    player.wait(5);
    // The second expression must not have left a reset of its own behind.
    EXPECT_EQ(player.count("log", resetLine), 1);

    face.Cry_Expression();
    face.Normal_Expression();
    player.wait(5);
    EXPECT_EQ(player.count("log", resetLine), 2) << "a reset called for directly replaces the pending one";
}

TEST_F(CloseUp, AFlinchIsResetExceptInTheStomachExamination)
{
    seat(liverFace).Hurt_Expression();
    player.wait(1);
    // The head has sunk by 5.76 from its resting 800.
    EXPECT_THAT(at(head), IsNear(372, 794.24));
    player.wait(2.5);
    EXPECT_THAT(at(leftEye), IsNear(337, 809));

    PatientFace& face = seat(stomachFace);
    // Without a reset the eyes stay 3 lower and the ear keeps its place. The second flinch must
    // end at the same spots, so the shifts do not pile up.
    for (int flinch = 0; flinch < 2; ++flinch) {
        face.Hurt_Expression();
        player.wait(3);
        EXPECT_THAT(at(leftEye), IsNear(337, 806));
        EXPECT_THAT(at(leftEar), IsNear(296, 789));
    }
    // This one belongs to the liver patient above; the two flinches here add none.
    EXPECT_EQ(player.count("log", resetLine), 1);
}

TEST_F(CloseUp, OnlyARestartPutsOffTheIdlePick)
{
    PatientFace& face = seat(earFace);
    const std::size_t linesBefore = player.all("log").size();
    // Any new log line counts as a pick, since each pick writes its case.
    const auto picked = [&] { return player.all("log").size() > linesBefore; };
    face.startIdleTimer();
    player.wait(4);
    // The pick comes six seconds after this restart. A first timer left running would already have
    // fired during the next wait, and the plain start after that wait must not push the pick
    // further away: 4 + 1.9 s is still too early, 4 + 2.1 s is enough.
    face.restartIdleTimer();
    player.wait(4);
    face.startIdleTimer();
    EXPECT_FALSE(player.waitUntil(picked, 1.9));
    EXPECT_TRUE(player.waitUntil(picked, 0.2));

    // At six seconds a pick this gives more than sixty, enough for each of the listed cases to be
    // expected at least once.
    player.wait(400);
    for (const auto& [pick, line] : {std::pair{"case 1", breathLine},
                                     {"case 3", "====== Left Eye Expression ====== "},
                                     {"case 4", "====== Right Eye Expression ====== "},
                                     {"case 5", "=== Hurt Exp ===="},
                                     {"case 8", resetLine}}) {
        const std::vector<std::string> log = player.all("log");
        const auto found = std::ranges::find(log, pick);
        // Makes sure that the case was found and that a line follows it before that line is read.
        ASSERT_GT(log.end() - found, 1) << pick;
        EXPECT_EQ(found[1], line);
    }
}

TEST_F(CloseUp, TenIdleMinutesDoNotCarryHimOff)
{
    for (const FaceStyle* style : {&heartFace, &stomachFace}) {
        PatientFace& face = seat(*style);
        face.startBlinkTimer();
        face.startIdleTimer();
        player.wait(600);
        face.cancelBlinkTimer();
        face.cancelIdleTimer();
        // Lets a movement that is still under way finish. Relative moves that did not cancel out
        // would have added up over the ten minutes and shown in the head's place.
        player.wait(5);
        EXPECT_THAT(at(head), IsNear(372, 800));
    }
}

TEST_F(CloseUp, StoppingTheEyesLeavesThemInTheHead)
{
    PatientFace& face = seat(earFace);
    pointAt({700, 300});
    face.Stop_Eye_Rotation();
    // Both eyes are shifted alike and still stand 72 apart, as they do at rest in the tests above.
    EXPECT_THAT(at(leftEye), IsNear(334, 816));
    EXPECT_THAT(at(rightEye), IsNear(406, 816));
}

// Two frames of a series that look alike would leave a blink, a frown or a flinch unseen.
TEST(FaceFrames, EachFrameOfALipLidOrBrowSeriesIsADrawingOfItsOwn)
{
    // The first group is the series without its number, which serves as the key of both maps.
    const std::regex numbered{R"((.*_(lips|eye_ani_[LR]|eyebrow_[LR]))_\d+\.png)"};
    std::map<std::string, std::set<std::string>> drawingsBySeries;
    std::map<std::string, int> framesBySeries;
    for (const auto& entry : std::filesystem::directory_iterator(builtAssets())) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (!std::regex_match(name, match, numbered))
            continue;
        // A set keeps equal contents once, so a series with a repeated drawing ends up with fewer
        // drawings than frames.
        drawingsBySeries[match[1]].insert(contentOf(entry.path()));
        ++framesBySeries[match[1]];
    }
    // Guards against passing on nothing: a series whose files were not matched has a count of zero
    // and fails here.
    for (const std::string series : {"phase3_char1_lips", "phase3_eye_ani_L", "phase3_eye_ani_R",
                                     "phase3_char1_eyebrow_L", "phase3_char1_eyebrow_R"})
        EXPECT_GE(framesBySeries[series], 3) << series;
    for (const auto& [series, frames] : framesBySeries)
        EXPECT_EQ(drawingsBySeries[series].size(), static_cast<std::size_t>(frames)) << series;
}

} // namespace
} // namespace kelvara
