#include "Classes/heart/Heart_Operation_View.h"
#include "tests/support/Checks.h"

namespace kelvara {
namespace {

struct Instrument {
    const char* picture;
    Point grip;
    Point home;
    Point drop;
    const char* instruction;
    const char* finding;
    const char* loop;
};

constexpr Instrument stethoscope{
    "Heart_View_Panel_01.png", {100, 112},      {100, 112.4}, {480, 400}, "heart_ope_hint_tool1.png",
    "Heart_Beat_Anima_02.png", "heart beat.mp3"};
constexpr Instrument xray{"Heart_View_Panel_02.png", {300, 117}, {300, 117.4}, {430, 500}, "heart_ope_hint_tool2.png",
                          "HeartView_Heart_02.png",  "x-ray.mp3"};
constexpr Instrument ecg{"New_images02.png",      {510, 120}, {510, -107.6}, {510, 360}, "heart_ope_hint_tool3.png",
                         "Heart_View_Scener.png", "ECG.mp3"};
constexpr Instrument saline{
    "Heart_View_Panel_Tube_hand.png", {680, 120}, {680, -177.6}, {510, 265}, "heart_ope_hint_tool4.png",
    "Heart_View_Banded-_pati.png",    nullptr};

constexpr Point lampGrip{650, 950};

struct HeartExamination : testing::Test {
    HeartExamination() { player.open<Heart_Operation_View>(); }

    /// Up to the moment at which the ring goes.
    void place(const Instrument& instrument)
    {
        player.press(instrument.grip);
        player.slideTo(instrument.drop);
        for (int frame = 0; frame < 60 && player.sees("Indication.png"); ++frame)
            player.hover(1 / 60.0);
        player.lift();
    }

    void use(std::initializer_list<Instrument> instruments)
    {
        for (const Instrument& instrument : instruments) {
            place(instrument);
            player.wait(3.1);
        }
    }

    void expectOnShelf(const Instrument& instrument, int opacity)
    {
        const auto seen = player.sightings(instrument.picture);
        ASSERT_EQ(seen.size(), 1U);
        EXPECT_THAT(seen[0].box.centre(), IsNear(instrument.home.x, instrument.home.y));
        EXPECT_EQ(seen[0].opacity, opacity);
        EXPECT_FALSE(player.sees(instrument.instruction));
        EXPECT_FALSE(player.sees("Indication.png"));
    }

    Player player;
};

TEST_F(HeartExamination, TakingTheStethoscopeCutsTheIntroductionShort)
{
    EXPECT_EQ(Which_Character_Is_Select, heartPatient);
    EXPECT_EQ(level_common, 1);
    player.wait(3);
    player.tap(stethoscope.grip);
    player.wait(2);
    EXPECT_THAT(player.all("sound"), ElementsAre("aw my patient is in trouble.mp3",
                                                 "there is something wrong with the heart.mp3", "tap button.mp3"));
}

TEST_F(HeartExamination, EachInstrumentWorksForAWhileAndOnlyThenCanTheNextBeTaken)
{
    for (const auto& [instrument, next] : {std::pair{stethoscope, xray}, {xray, ecg}, {ecg, saline}}) {
        SCOPED_TRACE(instrument.picture);
        place(instrument);
        player.wait(2);
        const int taps = player.count("sound", tapSound);
        player.tap(next.grip);
        EXPECT_EQ(player.count("sound", tapSound), taps);
        EXPECT_TRUE(player.sees(instrument.finding));
        EXPECT_THAT(player.recorder.loops(), ElementsAre(instrument.loop));

        player.wait(2.1);
        EXPECT_FALSE(player.sees(instrument.finding));
        EXPECT_THAT(player.recorder.loops(), IsEmpty());
        expectOnShelf(instrument, dimmed);
    }
}

TEST_F(HeartExamination, AnInstrumentLetGoHalfwayReturnsAndCanBeTakenAgain)
{
    for (const Instrument& instrument : {stethoscope, xray, ecg, saline}) {
        SCOPED_TRACE(instrument.picture);
        player.press(instrument.grip);
        player.slideTo({120, 200});
        player.wait(0.1);
        EXPECT_TRUE(player.sees(instrument.instruction));
        EXPECT_FALSE(player.sees("Simulator_menu.png"));
        player.lift();
        player.wait(0.5);
        expectOnShelf(instrument, 255);
        EXPECT_TRUE(player.sees("Simulator_menu.png"));
        use({instrument});
    }
    EXPECT_TRUE(player.heard("drag the light .mp3"));
}

TEST_F(HeartExamination, PulledTooFarStethoscopeSalineAndLampSlipOutOfTheHand)
{
    const auto expectSlip = [&](const Instrument& instrument, double reach) {
        player.press(instrument.grip);
        player.move(onScreen({100, reach - 1}));
        EXPECT_FALSE(player.sees(instrument.picture));
        player.move(onScreen({100, reach + 1}));
        player.move(onScreen(instrument.drop));
        player.wait(0.5);
        expectOnShelf(instrument, 255);
        player.lift();
    };
    expectSlip(stethoscope, 700);
    use({stethoscope, xray, ecg});
    expectSlip(saline, 482.4);
    use({saline});

    player.drag(lampGrip, {140, 950});
    EXPECT_FALSE(player.sees("Heart_View_Light_02.png"));
    EXPECT_FALSE(player.heard("light off.mp3"));
    player.drag(lampGrip, {630, 760});
    EXPECT_EQ(player.count("sound", "light on.mp3"), 1);
    EXPECT_TRUE(player.waitForScene("Cutting_common"));
}

TEST_F(HeartExamination, TheSalineStaysOnTheArmEvenWhenCaughtAgainOnItsWayBack)
{
    use({stethoscope, xray, ecg});
    player.tap(saline.grip);
    player.press(saline.grip);
    player.move(onScreen(saline.drop));
    player.lift();
    player.wait(4);
    EXPECT_TRUE(player.sees(saline.finding));
    EXPECT_TRUE(player.sees("Heart_View_Move_Tube_hand.png"));
    EXPECT_FALSE(player.sees(saline.picture));
}

} // namespace
} // namespace kelvara
