#pragma once

#include "engine/Node.h"
#include "engine/Skeleton.h"

#include <deque>
#include <map>

namespace engine {

/// A skeleton that plays animations on numbered tracks. A higher track overrides what it has keys for, and a track
/// that has played out lets go. The node's position is the skeleton's root.
class Character : public Chained<Character> {
public:
    struct Bone {
        BonePose own;
        Point worldPosition; // in the character's space
        Point worldScale{1, 1};
    };

    Character(std::string_view skeletonFile, std::string_view atlasFile);

    /// In place of whatever the track holds.
    Character& setAnimation(int track, std::string_view name, bool looping);
    /// After what the track holds; a loop gives way at the end of its round.
    Character& queueAnimation(int track, std::string_view name, bool looping);
    Character& clearTrack(int track);
    Character& clearTracks();
    Character& resetToSetupPose();

    const std::vector<Skeleton::Animation>& animations() const { return skeleton_.animations; }
    /// The name of the animation on a track; empty for none.
    std::string_view playing(int track) const;
    /// Follows the pose for as long as the character lives; null for an unknown name.
    const Bone* findBone(std::string_view name) const;
    /// The box of the current pose.
    Rect bounds() const override;

private:
    struct Entry {
        const Skeleton::Animation* animation;
        bool looping;
        Seconds time = 0;
    };

    void update(Seconds elapsed) override;
    void draw(Canvas& canvas, const Transform& toScreen) const override;
    void apply(const Entry& entry);
    void placeBones();
    Transform partToCharacter(std::size_t part) const;

    Skeleton skeleton_;
    std::map<int, std::deque<Entry>> tracks_;
    std::vector<Bone> bones_;
    std::vector<Transform> boneToCharacter_;
    std::vector<Rect> pictures_; // what each part shows
};

} // namespace engine
