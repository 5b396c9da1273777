/*
 * Checks how the engine reads files: particle systems, characters, damaged or absent assets, and
 * settings. The Files fixture writes small assets into a temporary folder, and the player takes
 * its resources from there, so the expected numbers can be worked out from the texts below. The
 * Settings tests need no player; they open the same path through several Settings objects and read
 * the recorder's log.
 */
#include "engine/Character.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "tests/support/Checks.h"

#include <fstream>

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Three particles come at once and ten more over the one second of emission. Each lives 2 s, so
// none has died when the test counts them at 1.5 s.
constexpr const char* sparks = R"(<plist><dict>
  <key>pictures</key><array><string>Indication.png</string></array>
  <key>burst</key><integer>3</integer> <key>rate</key><real>10</real> <key>duration</key><real>1</real>
  <key>life</key><real>2</real> <key>speed</key><real>100</real> <key>angle</key><real>0</real>
</dict></plist>)";

constexpr const char* atlas =
    R"({"sheet": "Indication.png", "pictures": {"big": [0, 0, 40, 20], "small": [0, 0, 4, 2]}})";

// The root doubles x, so the arm, at x 10, stands at world x 20 with scale (2, 3). The tests also
// show that keyed x values are added to the bone's own: "wave" gives 2 * (10 + 5) = 30 and "grab"
// gives 2 * (10 + 20) = 60.
constexpr const char* skeleton = R"({
  "bones": [{"name": "root", "scaleX": 2}, {"name": "arm", "parent": "root", "x": 10, "scaleY": 3}],
  "parts": [{"name": "hand", "bone": "arm", "picture": "big"}],
  "animations": [
    {"name": "wave", "duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 40]], "x": [[0, 5]]}}},
    {"name": "grab", "duration": 0.5, "bones": {"arm": {"x": [[0, 20]]}}, "parts": {"hand": [[0, "small"]]}}]})";

/// A game whose only assets are one picture and what the test writes.
class Files : public testing::Test {
protected:
    Files()
    {
        fs::copy(builtAssets() / "Indication.png", folder.path());
        write("sparks.plist", sparks);
        write("s.atlas", atlas);
        write("s.json", skeleton);
        player.open(std::make_unique<Scene>());
        // Whatever was recorded while the scene opened must not count in a test's expectations.
        player.recorder.forgetEvents();
    }

    // The stream is a temporary, so the file is flushed and closed before the next statement can
    // read it.
    void write(const char* name, std::string_view text) const { std::ofstream(folder.path() / name) << text; }
    static Scene& scene() { return *director().runningScene(); }

    // Must stay above the player, which is built from this folder's path and is destroyed before
    // the folder.
    TemporaryFolder folder;
    Player player{{.resources = folder.path()}};
};

TEST_F(Files, ParticlesBurstStreamStopAndRestartInAnotherDirection)
{
    ParticleSystem& system = scene().add<ParticleSystem>("sparks.plist").placeAt({300, 512}).setScale(2);
    player.wait(1.5);
    EXPECT_NEAR(static_cast<double>(system.particleCount()), 13, 1);
    EXPECT_FALSE(system.isEmitting());
    // The first particle has flown 100 * 1.5 units, doubled by the scale: 300 + 300 = 600.
    EXPECT_THAT(player.sightings("Indication.png").front().box.centre(), IsNear(600, 512));

    system.setAngle(180).restart();
    player.step();
    system.stop();
    // With the step above this makes 60 frames, or one second. The stream gives one particle in
    // six frames, so stopping after the first leaves just the burst of three, and the thirteen
    // from before must be gone.
    player.wait(1 - 1.0 / 60);
    ASSERT_EQ(system.particleCount(), 3U);
    EXPECT_THAT(player.sightings("Indication.png").front().box.centre(), IsNear(100, 512));
}

TEST_F(Files, ACharactersHigherTrackOverridesWhatItKeysAndLetsGoWhenItEnds)
{
    Character& character = scene().add<Character>("s.json", "s.atlas").placeAt({100, 100});
    const Character::Bone& arm = *character.findBone("arm");
    EXPECT_EQ(character.bounds().size(), (Size{80, 60}));
    EXPECT_EQ(arm.worldScale, (Point{2, 3}));

    // Track 1 is empty, so "grab" starts at once. It keys x and the picture but not the rotation,
    // which therefore still comes from "wave".
    character.setAnimation(0, "wave", true).queueAnimation(1, "grab", false);
    player.wait(0.25);
    EXPECT_THAT(arm.worldPosition, IsNear(60, 0));
    EXPECT_GT(arm.own.rotation, 0);
    EXPECT_LT(character.bounds().width, 20);

    player.wait(1.25);
    EXPECT_THAT(arm.worldPosition, IsNear(30, 0));
    // At 1.5 s the looped "wave" is halfway through its second round, so the rotation is half of
    // 40.
    EXPECT_NEAR(arm.own.rotation, 20, 0.01);

    // A queued animation waits for the current round to end: "wave" is at 1.5 s, so "grab" takes
    // over at 2 s, before the check at 2.1 s.
    character.queueAnimation(0, "grab", true);
    EXPECT_EQ(character.playing(0), "wave");
    player.wait(0.6);
    EXPECT_EQ(character.playing(0), "grab");
    character.clearTracks();
    player.step();
    EXPECT_THAT(arm.worldPosition, IsNear(20, 0));
}

TEST_F(Files, OneThatIsAbsentOrDamagedIsNamedOnceAndTheGameGoesOn)
{
    for (const char* name : {"bad.png", "bad.mp3", "bad.plist", "bad.json"})
        write(name, "<plist>{");
    // The second round asks for the same files again and must add nothing to the list.
    for (int twice = 0; twice < 2; ++twice) {
        scene().addSprite("absent.png", {}).run(frames(0.1, {"bad.png"}));
        scene().add<ParticleSystem>("bad.plist");
        scene().add<Character>("bad.json", "s.atlas").setAnimation(0, "wave", true).bounds();
        audio().play("bad.mp3");
        audio().playMusic("absent.mp3");
        player.wait(0.2);
    }
    EXPECT_THAT(player.all("missing"),
                ElementsAre("absent.png", "bad.png", "bad.plist", "bad.json", "bad.mp3", "absent.mp3"));
}

TEST(Settings, SurviveTheProcessAndReadAsNothingWhenAbsentOrOfAnotherType)
{
    const TemporaryFolder folder;
    headless::Recorder log;
    const fs::path file = folder.path() / "new/settings.json";
    Settings first(file, log);
    first.set("flag", true);
    first.set("count", 3);
    first.set("ratio", 1.0);
    first.set("text", std::string("é"));
    first.flush();
    // The old file is replaced, never written to: a second name for it keeps the old text.
    fs::create_hard_link(file, folder.path() / "old.json");
    first.set("count", 4);
    first.flush();

    const Settings second(file, log);
    EXPECT_EQ(Settings(folder.path() / "old.json", log).get<int>("count"), 3);
    // The last two reads ask for a text as a number and for a key that was not set; both give the
    // type's empty value.
    EXPECT_EQ(std::tuple(second.get<bool>("flag"), second.get<int>("count"), second.get<double>("ratio"),
                         second.get<std::string>("text"), second.get<int>("text"), second.get<bool>("other")),
              std::tuple(true, 4, 1.0, "é", 0, false));
    EXPECT_THAT(log.events(), IsEmpty());
}

TEST(Settings, ADamagedFileIsSetAsideAndAnUnwritableFolderOnlyLogged)
{
    const TemporaryFolder folder;
    headless::Recorder log;
    // The first text is cut short, the second is valid JSON but not an object. They are 11 and 2
    // bytes long, which tells the two set-aside files apart below.
    for (const char* damage : {"{\"count\": 3", "[]"}) {
        std::ofstream(folder.path() / "s.json") << damage;
        EXPECT_EQ(Settings(folder.path() / "s.json", log).get<int>("count"), 0);
    }
    EXPECT_EQ(fs::file_size(folder.path() / "s.json.damaged"), 11U);
    EXPECT_EQ(fs::file_size(folder.path() / "s.json.damaged-2"), 2U);

    // The parent "folder" of this path is a regular file, so it can be neither created nor written
    // into. The values must still be kept in memory.
    Settings homeless(folder.path() / "s.json.damaged/s.json", log);
    for (const int count : {5, 6, 7}) {
        homeless.set("count", count);
        homeless.flush();
    }
    EXPECT_EQ(homeless.get<int>("count"), 7);
    EXPECT_EQ(log.events().back().text, "Cannot write " + (folder.path() / "s.json.damaged/s.json").string());
    EXPECT_EQ(std::ranges::count(log.events(), log.events().back().text, &headless::Event::text), 1)
        << "said once, not at every flush";
}

} // namespace
} // namespace kelvara
