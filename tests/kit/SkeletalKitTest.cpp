/*
 * Drives the animation actions and bone-bound sprites against one skeleton in an otherwise empty
 * scene. The fixture adds that skeleton before each test, so a test issues its calls, advances the
 * clock with step or wait, and reads the result from the nodes, the trace or the log. Poses and
 * actions are checked only after the clock has moved, since they take effect then.
 */
#include "Classes/kit/AnimationActions.h"
#include "Classes/kit/NodeActions.h"
#include "Classes/kit/SkeletonSprite.h"
#include "tests/engine/EmptyScene.h"

namespace kelvara {
namespace {

constexpr const char* badge = "title_star.png";

class SkeletalKit : public EmptyScene {
protected:
    Character& doctor = scene.add<Character>("level s.json", "level s.atlas");
};

TEST_F(SkeletalKit, TheFiveActionsTakeNoTimeAndKeepTheirOwnCopyOfTheName)
{
    doctor.setAnimation(0, "Idle", true);
    std::string name = "Happy";
    Node& runner = scene.add<Node>().run(sequence(SetAnimation::create(doctor, name, false),
                                                  AddAnimation::create(doctor, "Tap", true), TagChange::create(7),
                                                  ZorderGlobal::create(3), ZorderLocal::create(5), note('a')));
    // The name changes after the actions were built but before they run, so finding Happy below
    // proves that they hold a copy.
    name = "Other";
    player.step();

    EXPECT_EQ(trace, "a");
    EXPECT_EQ(std::tuple(runner.tag(), runner.globalZ(), runner.z()), std::tuple(7U, 3.0, 5));
    EXPECT_EQ(doctor.playing(0), "Happy");
    // Happy was set without looping, so it runs out within these 6 seconds and the queued Tap
    // takes over.
    player.wait(6);
    EXPECT_EQ(doctor.playing(0), "Tap");
}

TEST_F(SkeletalKit, ASpriteRidesOnItsBoneUntilItIsToldNotTo)
{
    SkeletonSprite& sprite = *SkeletonSprite::create(badge, {0, 0, 10, 20}, doctor);
    sprite.AttachBone("head", 3, 4, 0.5, 0.25, 10);
    doctor.setAnimation(0, "Happy", true);
    player.wait(0.75);

    const Character::Bone& head = *doctor.findBone("head");
    EXPECT_EQ(sprite.parent(), &doctor);
    EXPECT_EQ(sprite.size(), (Size{10, 20}));
    EXPECT_EQ(sprite.position(), head.worldPosition + (Point{3, 4}));
    // The axes cross: the sprite's x scale is the bone's y scale plus 0.25, its y scale the bone's
    // x scale plus 0.5.
    EXPECT_EQ(sprite.scale(), (Point{head.worldScale.y + 0.25, head.worldScale.x + 0.5}));
    // With a bone turned by 0 the next check would pass even if the bone's rotation were ignored.
    ASSERT_NE(head.own.rotation, 0);
    EXPECT_EQ(sprite.rotation(), 10 + head.own.rotation);

    const auto pose = [&] { return std::tuple(sprite.position(), sprite.scale(), sprite.rotation()); };
    const auto frozen = pose();
    sprite.CanUpdatePosition(false);
    sprite.CanUpdateScaling(false);
    sprite.CanUpdateRotation(false);
    player.wait(0.3);
    EXPECT_EQ(pose(), frozen);
}

TEST_F(SkeletalKit, BadNamesAreLoggedAndDoNoHarm)
{
    player.recorder.forgetEvents();
    EXPECT_EQ(SkeletonSprite::create(nullptr, doctor), nullptr);
    EXPECT_EQ(SkeletonSprite::create(nullptr, {0, 0, 1, 1}, doctor), nullptr);
    EXPECT_EQ(SkeletonSprite::create("absent.png", doctor), nullptr);

    SkeletonSprite& sprite = *SkeletonSprite::create(badge, doctor);
    sprite.AttachBone("head");
    sprite.AttachBone("tail");
    sprite.ExcludedAnimationInList("Idle");
    sprite.ExcludedAnimationInList("Somersault");
    player.step();

    EXPECT_EQ(sprite.position(), Point{});
    // The good names head and Idle add no line here.
    EXPECT_THAT(player.all("log"), ElementsAre("Assert failed: Invalid filename for sprite", "Assert failed: ",
                                               "Assert failed: Argument must be non-NULL, Can not find Bone",
                                               "Assert failed: Invalid Animation Name"));
}

} // namespace
} // namespace kelvara
