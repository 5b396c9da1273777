#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/kit/ToolSteps.h"
#include "tests/support/Checks.h"

#include <ranges>

namespace kelvara {
namespace {

constexpr Point homeButton{60, 1096};
constexpr const char* hand = "Indication_Hand.png";

struct Room : Creatable<Room> {
    void init() override
    {
        useTallLayout();
        menu = SettingPanel::addTo(*this, 50);
        hint = HintAnimation::addTo(*this, 50);
        bursts = ParticleSetup::addTo(*this, 50);
    }

    Ref<SettingPanel> menu;
    Ref<HintAnimation> hint;
    Ref<ParticleSetup> bursts;
};

class Kit : public testing::Test {
protected:
    Player player;
    Room& room = player.open<Room>();
};

TEST(MenuPanel, HomeSilencesTheSceneAndRestoresOnlyWhatIsSwitchedOn)
{
    const struct {
        int panel, titleMusic, titleEffects;
        double musicVolume, effectsVolume;
    } cases[]{{1, 1, 1, 1, 1}, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 0}, {0, 1, 1, 0, 0}};
    for (const auto& [panel, titleMusic, titleEffects, musicVolume, effectsVolume] : cases) {
        Player player;
        std::tie(isSoundOn, music, effects) = std::tuple(panel, titleMusic, titleEffects);
        player.open<Room>();
        audio().loop("heart beat.mp3");
        player.tap(homeButton);

        EXPECT_EQ(player.scene(), "LoadingScene");
        EXPECT_EQ(player.recorder.musicVolume(), musicVolume);
        EXPECT_EQ(player.recorder.effectsVolume(), effectsVolume);
        expectNothingAmiss(player);
    }
}

TEST_F(Kit, AHiddenPanelIsNeitherSeenNorTapped)
{
    room.menu->DisableSettingPanel();
    player.tap(homeButton);
    EXPECT_FALSE(player.sees("Simulator_menu.png"));
    EXPECT_THAT(room.Touch_Point, IsNear(60, 1096));
}

TEST_F(Kit, TheParkedColumnOpensSwitchesSoundAndCloses)
{
    const SettingPanel::Items& items = room.menu->Setting_Items;
    items.setting->activate();
    items.setting->activate(); // too soon
    player.wait(1.6);
    EXPECT_THAT(items.sound->position(), IsNear(199, 7110 - 2 * 1.08 * 150));
    EXPECT_TRUE(items.sound->isEnabled());

    items.sound->activate();
    items.sound->activate(); // too soon
    EXPECT_EQ(player.recorder.effectsVolume(), 0);
    EXPECT_EQ(items.sound->picture()->name(), "Simulator_soundof.png");

    items.setting->activate();
    player.wait(1);
    EXPECT_THAT(items.home->position(), IsNear(199, 711));
    EXPECT_FALSE(items.home->isEnabled());
}

TEST_F(Kit, SharingReportsSuccessOnlyForAPictureThatWasSaved)
{
    const std::filesystem::path picture = platform().data / "Image_Save.png";
    std::filesystem::create_directory(picture);
    room.menu->Setting_Items.share->activate();
    EXPECT_EQ(player.count("log", "Could not save " + picture.string()), 1);
    EXPECT_EQ(player.count("log", "Image Captured Successfully"), 0);

    std::filesystem::remove(picture);
    room.menu->Setting_Items.share->activate();
    EXPECT_EQ(player.count("log", "Image Captured Successfully"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    EXPECT_TRUE(player.sees("Simulator_menu.png"));
}

TEST_F(Kit, TheRingsBoxBreathesAtItsTargetAndIsOutOfReachWhenHidden)
{
    const Sprite& ring = room.hint->Round_Hint_Sprite;
    room.hint->RoundHint({100, 100});
    room.hint->RoundHint({430, 560});
    player.wait(0.5);
    EXPECT_THAT((Point{ring.bounds().width, ring.bounds().height}), IsNear(40, 32));
    player.wait(31.0 / 60);
    EXPECT_THAT((Point{ring.bounds().width, ring.bounds().height}), IsNear(160, 136));
    EXPECT_THAT(placeOf(player, "Indication.png"), IsNear(430, 560));

    room.hint->HideRoundHint();
    EXPECT_FALSE(ring.bounds().meets({-500, -500, 2000, 2000}));
}

TEST_F(Kit, TheHandStrokesSwingsAndBlinks)
{
    room.hint->OneWayHintAnimation(0.5, {410, 775}, {410, 400}, 2, 1);
    player.wait(0.4);
    EXPECT_FALSE(player.sees(hand));
    player.wait(0.6);
    EXPECT_THAT(placeOf(player, hand), IsNear(460, 587.5));
    player.wait(5);
    EXPECT_THAT(placeOf(player, hand), IsNear(460, 775));

    room.hint->TwoWayHintAnimation(0, {100, 100}, {300, 100}, 1, 1);
    player.wait(1.25);
    EXPECT_THAT(placeOf(player, hand), IsNear(250, 100));

    room.hint->BlinkHint({200, 200}, 0.5);
    player.wait(0.4);
    EXPECT_FALSE(player.sees(hand));
    player.wait(0.4);
    EXPECT_TRUE(player.sees(hand));
    player.wait(0.6);
    EXPECT_FALSE(player.sees(hand));
}

TEST_F(Kit, ATimedSoundIsCutWhenItsTimeIsOverButNotWhenItIsRemoved)
{
    const auto beat = SoundAction::create("heart beat.mp3", 0.5, true);
    room.run(sequence(beat->clone(), beat->reverse()));
    player.wait(0.75);
    EXPECT_EQ(player.count("loop", "heart beat.mp3"), 2);
    EXPECT_EQ(player.count("stop", "heart beat.mp3"), 1);
    room.stopActions();
    player.wait(1);
    EXPECT_TRUE(player.recorder.isPlaying("heart beat.mp3"));
}

TEST_F(Kit, EachBurstRequestIsHonouredAtItsOwnTimeAndPlaceThoughAnotherIsPending)
{
    const auto burstPlaces = [&] {
        std::vector<Node*> nodes;
        room.bursts->collect(nodes);
        std::vector<Point> places;
        for (const Node* node : nodes | std::views::drop(1))
            places.push_back(node->position());
        return places;
    };
    room.bursts->ResetParticle(false, {100, 100}, 0.5);
    room.bursts->ResetParticle(false, {600, 700}, 3);
    player.wait(0.5);
    ASSERT_EQ(player.count("sound", toolCompleteSound), 1);
    EXPECT_THAT(burstPlaces(), ElementsAre(IsNear(100, 100)));

    room.bursts->EventParticle(false, {200, 300}, 0);
    EXPECT_EQ(player.count("sound", toolCompleteSound), 1) << "even with no delay it waits for the timers' turn";
    player.wait(2.4);
    EXPECT_EQ(player.count("sound", toolCompleteSound), 2);
    player.wait(0.2);
    EXPECT_EQ(player.count("sound", toolCompleteSound), 3);
    EXPECT_THAT(burstPlaces(), ElementsAre(IsNear(100, 100), IsNear(200, 300), IsNear(600, 700)));
    expectNothingAmiss(player);
}

} // namespace
} // namespace kelvara
