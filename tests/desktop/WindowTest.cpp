/*
 * Tests the real window, mixer and event reader on one shared fixture. Input is put into SDL's own
 * queue and read back into the game, while the recorder notes what was prepared and what was
 * missing. One test clears the recorder between phases to tell the work of one frame from that of
 * the next.
 */
#include "Classes/stages/Cutting_common.h"
#include "platform/sdl/Events.h"
#include "platform/sdl/Mixer.h"
#include "tests/support/Checks.h"

#include <SDL_mixer.h>

namespace kelvara {
namespace {

/// The real window and mixer, on SDL's drivers that need no devices.
class OnSdl : public testing::Test {
protected:
    static bool useDummyDrivers()
    {
        return SDL_setenv("SDL_VIDEODRIVER", "dummy", 1) == 0 && SDL_setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    }

    void push(SDL_Event event)
    {
        // The event goes through the queue as one from a device would, and the step lets the game
        // act on it before the test looks.
        SDL_PushEvent(&event);
        events.poll();
        player.step();
    }

    std::vector<std::string> prepared() const { return log.texts("prepared"); }
    std::vector<std::string> missing() const { return log.texts("missing"); }

    // Members are built in the order of declaration: the drivers must be chosen before the window
    // and speaker open, and the player and events refer to what stands above them.
    bool dummies = useDummyDrivers();
    headless::Recorder log;
    sdl::Window window{log, {.waitForDisplay = false}};
    std::unique_ptr<Speaker> speaker = sdl::openSpeaker(log);
    Player player{{.screen = &window, .speaker = speaker.get()}};
    sdl::Events events{player.game(), window};
};

TEST_F(OnSdl, MouseAndFingersLandInTheFrameOfAWideWindowAndStaySeparate)
{
    SDL_SetWindowSize(window.handle(), 1000, 500);
    std::map<int, Point> fingers;
    director().runningScene()->listen(TouchListener{
        .began = [&](const Touch& touch) { return fingers.emplace(touch.finger, touch.position).second; }});

    push({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 350, 0}});
    push({.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 0.5F, 0.5F, 0, 0, 1, 0}});
    push({.tfinger = {SDL_FINGERDOWN, 0, 1, 8, 0.65F, 1, 0, 0, 1, 0}});

    // The frame keeps 3 to 5, so 300 of the 1000 pixels are used, from x = 350.
    EXPECT_EQ(window.frameSize(), (Size{300, 500}));
    // The mouse is finger -1 and counts from the middle of its pixel: 0.5 * 768 / 300 = 1.28, and
    // 1024 - 0.5 * 1024 / 500 = 1022.98.
    EXPECT_THAT(fingers.at(-1), IsNear(1.28, 1022.98));
    EXPECT_THAT(fingers.at(7), IsNear(384, 512));
    // 0.65 of the window is pixel 650, the right edge of the frame.
    EXPECT_THAT(fingers.at(8), IsNear(768, 0));
}

TEST_F(OnSdl, MinimisedIsTheBackgroundAndEscapeTheBackKey)
{
    player.wait(2);
    push({.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_MINIMIZED, 0, 0, 0, 0, 0}});
    EXPECT_TRUE(director().isPaused());
    push({.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_RESTORED, 0, 0, 0, 0, 0}});
    push({.key = {SDL_KEYUP, 0, 0, SDL_RELEASED, 0, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}}});
    EXPECT_EQ(player.count("host", "getInstance"), 1);
}

TEST_F(OnSdl, DrawsWhatTheHeadlessScreenDraws)
{
    const TemporaryFolder folder;
    const auto shoot = [&](Player& someone) {
        someone.wait(6);
        someone.screenshot(folder.path() / "shot.png");
        return images::load(folder.path() / "shot.png").value();
    };
    const images::Bitmap real = shoot(player);
    // The fixture will destroy player again, so a new one is built in the same place, this time
    // with no window.
    std::destroy_at(&player);
    const images::Bitmap headless = shoot(*std::construct_at(&player));

    double difference = 0;
    for (std::size_t i = 0; i < real.pixels.size(); ++i)
        difference += std::abs(real.pixels[i].green - headless.pixels[i].green);
    EXPECT_LT(difference / static_cast<double>(real.pixels.size()), 4);
}

TEST_F(OnSdl, APictureThatBreaksOffIsReportedWhenItIsFirstDrawn)
{
    const TemporaryFolder folder;
    std::filesystem::copy(builtAssets() / "Default.png", folder.path() / "half.png");
    std::filesystem::resize_file(folder.path() / "half.png", 2000);
    director().runningScene()->add<Sprite>().setPicture(window.loadPicture(folder.path() / "half.png"));

    player.game().draw();
    player.game().draw();
    EXPECT_THAT(missing(), ElementsAre("half.png"));
}

/// The frame that builds a scene makes ready what it shows and the first line that it says; then its fade only draws.
TEST_F(OnSdl, ASceneIsMadeReadyInTheFrameThatBuildsItAndItsFadeOnlyDraws)
{
    player.playFrame = [](Engine& engine) {
        engine.step();
        engine.draw();
    };
    player.wait(3); // until the title has said its name
    log.forgetEvents();

    director().replace(fade(1, Cutting_common::scene()));
    player.step();
    const std::vector<std::string> building = prepared();
    EXPECT_THAT(building, Contains(testing::StartsWith("picture \"bg_02.png\"")));
    EXPECT_THAT(building, Contains(testing::StartsWith("picture \"opera_Cotton.png\"")));
    EXPECT_THAT(building, Contains("sound \"let me apply the cotton .mp3\", decoded"));

    log.forgetEvents();
    // With the step above this makes 59 frames of a 60-frame fade, so it is still running when
    // checked.
    player.wait(58.0 / 60);
    EXPECT_TRUE(director().inTransition());
    EXPECT_THAT(prepared(), IsEmpty());
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(OnSdl, NoEffectIsDroppedAndAMuteHoldsForLaterOnes)
{
    audio().setEffectsVolume(0);
    const EffectId joystick = audio().loop("Joystick.m4a");
    for (int i = 0; i < 50; ++i)
        audio().loop("laser (2).mp3");
    // The joystick and fifty lasers; channels count from 0, so channel 50 is the highest, started
    // after the mute.
    EXPECT_EQ(Mix_Playing(-1), 51);
    EXPECT_EQ(Mix_Volume(50, -1), 0);

    // Zero is the id that a failed play returns, and stopping it must touch no channel.
    audio().stop(0);
    audio().stop(joystick);
    const EffectId next = audio().loop("heart beat.mp3");
    audio().stop(joystick); // its channel has a new owner
    EXPECT_EQ(Mix_Playing(-1), 51);
    EXPECT_GT(next, joystick);
    EXPECT_EQ(audio().play("Default.png"), 0U);
}

} // namespace
} // namespace kelvara
