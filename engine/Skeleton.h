#pragma once

#include "engine/Canvas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

/// Where a bone stands in its parent's space.
struct BonePose {
    double x = 0;
    double y = 0;
    Degrees rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

/// A character as its two files describe it: a tree of bones, pictures from an atlas, and keyed animations.
struct Skeleton {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; // always an earlier bone
        BonePose setup;
    };

    struct Part {
        std::string name;
        std::size_t bone;
        Rect picture; // on the sheet; empty for none
        Point centre;
        double scale;
    };

    template <class Value>
    struct Key {
        Seconds time;
        Value value;
    };

    /// Eases one number of one bone from key to key.
    struct BoneChannel {
        std::size_t bone;
        double BonePose::*property;
        std::vector<Key<double>> keys;
    };

    /// Switches the picture of one part.
    struct PartChannel {
        std::size_t part;
        std::vector<Key<Rect>> keys;
    };

    struct Animation {
        std::string name;
        Seconds duration;
        std::vector<BoneChannel> bones;
        std::vector<PartChannel> parts;
    };

    /// An empty skeleton, and a report, when a file is absent or damaged.
    static Skeleton load(std::string_view skeletonFile, std::string_view atlasFile);

    std::shared_ptr<const Picture> sheet;
    std::vector<Bone> bones;
    std::vector<Part> parts; // from back to front
    std::vector<Animation> animations;
};

} // namespace engine
