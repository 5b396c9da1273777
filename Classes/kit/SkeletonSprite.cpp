/*
 * Makes a sprite that a skeleton owns and that follows one of its bones. The create functions load
 * the picture and hand the sprite to the skeleton; AttachBone then picks the bone and the offsets,
 * and update applies them. Without a bone the sprite stays where it is. Mistakes in names are
 * logged and do not stop the program.
 */
#include "Classes/kit/SkeletonSprite.h"

#include "engine/Engine.h"

#include <algorithm>

namespace kelvara {

using namespace engine;

namespace {

void complain(const char* message)
{
    logLine("Assert failed: %s", message);
}

} // namespace

SkeletonSprite* SkeletonSprite::create(const char* file, Character& skeleton)
{
    auto sprite = create();
    // The skeleton takes ownership only after a successful load, and the caller gets a plain
    // pointer to what it owns. On failure the sprite is destroyed here and the result is null.
    return sprite->initWithFile(file, skeleton) ? &skeleton.adopt(std::move(sprite)) : nullptr;
}

SkeletonSprite* SkeletonSprite::create(const char* file, Rect region, Character& skeleton)
{
    auto sprite = create();
    return sprite->initWithFile(file, region, skeleton) ? &skeleton.adopt(std::move(sprite)) : nullptr;
}

bool SkeletonSprite::initWithFile(const char* file, Character& skeleton)
{
    return load(file, skeleton, "Invalid filename for sprite");
}

bool SkeletonSprite::initWithFile(const char* file, Rect region, Character& skeleton)
{
    if (!load(file, skeleton, ""))
        return false;
    setRegion(region);
    return true;
}

bool SkeletonSprite::load(const char* file, Character& skeleton, const char* complaint)
{
    if (!file) {
        complain(complaint);
        return false;
    }
    if (!setPicture(file).picture())
        return false;
    // Remembered only once the picture is there; until then AttachBone finds no bone.
    skeleton_ = &skeleton;
    return true;
}

void SkeletonSprite::AttachBone(std::string_view name)
{
    // A failed search also clears the earlier bone, so the sprite stops following.
    bone_ = skeleton_ ? skeleton_->findBone(name) : nullptr;
    if (!bone_)
        complain("Argument must be non-NULL, Can not find Bone");
}

void SkeletonSprite::AttachBone(std::string_view name, double x, double y)
{
    // The offset scale and rotation keep their earlier values here; only the longest overload sets
    // them.
    AttachBone(name);
    offset_ = {x, y};
}

void SkeletonSprite::AttachBone(std::string_view name, double x, double y, double scaleX, double scaleY,
                                Degrees rotation)
{
    AttachBone(name, x, y);
    offsetScale_ = {scaleX, scaleY};
    offsetRotation_ = rotation;
}

void SkeletonSprite::ExcludedAnimationInList(std::string name)
{
    if (!skeleton_ || std::ranges::count(skeleton_->animations(), name, &Skeleton::Animation::name) == 0)
        complain("Invalid Animation Name");
    // An unknown name is logged but still added to the list.
    excludedAnimations_.push_back(std::move(name));
}

void SkeletonSprite::update(Seconds /*elapsed*/)
{
    if (!bone_)
        return;
    if (followsScale_)
        setScale(bone_->worldScale.y + offsetScale_.y, bone_->worldScale.x + offsetScale_.x);
    if (followsRotation_)
        setRotation(offsetRotation_ + bone_->own.rotation);
    // The offset is not turned with the bone: a bone at (100, 50) and an offset of (10, 5) give
    // (110, 55) at any angle.
    if (followsPosition_)
        placeAt(bone_->worldPosition + offset_);
}

} // namespace kelvara
