#pragma once

#include "engine/Character.h"
#include "engine/Sprite.h"

namespace kelvara {

/// A sprite that rides on a bone of a character, as a child of that character. Each frame it takes the bone's place,
/// its scale with the axes crosswise, and its own rotation, each with an offset.
class SkeletonSprite final : public engine::Sprite {
public:
    /// One without a picture or a character.
    static std::unique_ptr<SkeletonSprite> create() { return std::make_unique<SkeletonSprite>(); }
    /// Adds one to the character, which owns it. Null when the picture cannot be loaded.
    static SkeletonSprite* create(const char* file, engine::Character& skeleton);
    static SkeletonSprite* create(const char* file, engine::Rect region, engine::Character& skeleton);

    bool initWithFile(const char* file, engine::Character& skeleton);
    bool initWithFile(const char* file, engine::Rect region, engine::Character& skeleton);

    /// With an unknown name the sprite stays where it is.
    void AttachBone(std::string_view name);
    void AttachBone(std::string_view name, double x, double y);
    void AttachBone(std::string_view name, double x, double y, double scaleX, double scaleY, engine::Degrees rotation);
    engine::Character* getSkeletonNode() const { return skeleton_; }
    const engine::Character::Bone* GetBone() const { return bone_; }

    void CanUpdateScaling(bool on) { followsScale_ = on; }
    void CanUpdateRotation(bool on) { followsRotation_ = on; }
    void CanUpdatePosition(bool on) { followsPosition_ = on; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }

    void SetOffsetPosition(double x, double y) { offset_ = {x, y}; }
    void SetOffsetRotation(engine::Degrees rotation) { offsetRotation_ = rotation; }
    void SetOffsetScaleX(double scale) { offsetScale_.x = scale; }
    void SetOffsetScaleY(double scale) { offsetScale_.y = scale; }
    double GetOffsetX() const { return offset_.x; }
    double GetOffsetY() const { return offset_.y; }
    engine::Degrees GetOffsetRotation() const { return offsetRotation_; }
    double GetOffsetScaleX() const { return offsetScale_.x; }
    double GetOffsetScaleY() const { return offsetScale_.y; }

    // Kept for the owner; they change nothing on screen.

    void SetForcedVisibility(bool on) { forcedVisibility_ = on; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void ExcludedAnimationInList(std::string name);

private:
    bool load(const char* file, engine::Character& skeleton, const char* complaint);
    void update(engine::Seconds elapsed) override;

    engine::Character* skeleton_ = nullptr;
    const engine::Character::Bone* bone_ = nullptr;
    engine::Point offset_;
    engine::Point offsetScale_;
    engine::Degrees offsetRotation_ = 0;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    bool forcedVisibility_ = false;
    int track_ = 0;
    std::vector<std::string> excludedAnimations_;
};

} // namespace kelvara
