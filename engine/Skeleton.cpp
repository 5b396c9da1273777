/*
 * Builds a skeleton from two JSON files. The atlas is read first, into a map from picture names to
 * rectangles; then bones, parts and animations follow in that order, since each looks up names
 * among those before it. Names become indexes and rectangles on the way, so the finished skeleton
 * needs no further lookup by name. The helpers report trouble by throwing, and `load` turns that
 * into one report and an empty skeleton.
 */
#include "engine/Skeleton.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

// Anything wrong with a file throws, and `Skeleton::load` catches it.

using nlohmann::json;
using Atlas = std::map<std::string, Rect>;

template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        throw std::out_of_range(name);
    return static_cast<std::size_t>(found - list.begin());
}

Atlas readAtlas(const json& file)
{
    // The empty name stands for an empty rectangle, so a part or a key can ask for no picture
    // without a special case.
    Atlas atlas{{"", Rect{}}};
    for (const auto& [name, box] : file.at("pictures").items())
        atlas[name] = {box.at(0), box.at(1), box.at(2), box.at(3)};
    return atlas;
}

template <class Value, class Convert>
std::vector<Skeleton::Key<Value>> readKeys(const json& list, Convert convert)
{
    std::vector<Skeleton::Key<Value>> keys;
    for (const json& key : list)
        keys.push_back({key.at(0), convert(key.at(1))});
    // A channel needs at least one key, and times must not go back. Equal times pass: 0, 0.5, 0.5
    // is accepted, 0, 1, 0.5 is not.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Skeleton::Key<Value>::time))
        throw std::invalid_argument("keys out of order");
    return keys;
}

/// The file's keys are relative to the setup pose; they are kept as absolute values.
Skeleton::BoneChannel readBoneChannel(const Skeleton& skeleton, std::size_t bone, const std::string& name,
                                      const json& keys)
{
    const std::map<std::string, double BonePose::*> properties{{"x", &BonePose::x},
                                                               {"y", &BonePose::y},
                                                               {"rotation", &BonePose::rotation},
                                                               {"scaleX", &BonePose::scaleX},
                                                               {"scaleY", &BonePose::scaleY}};
    const auto property = properties.at(name);
    const double setup = skeleton.bones[bone].setup.*property;
    // Scales multiply and the rest add: a setup scale of 2 with a key of 1.5 gives 3, a setup
    // rotation of 30 with a key of -10 gives 20.
    const auto absolute = [&](double value) { return name.starts_with("scale") ? setup * value : setup + value; };
    return {bone, property, readKeys<double>(keys, absolute)};
}

Skeleton::Animation readAnimation(const Skeleton& skeleton, const Atlas& atlas, const json& entry)
{
    Skeleton::Animation animation{entry.at("name"), entry.at("duration"), {}, {}};
    if (!(animation.duration > 0))
        throw std::invalid_argument("no duration");
    // `value` returns a copy, which must have a name here to outlive the loop over its items.
    const json bones = entry.value("bones", json::object());
    for (const auto& [bone, channels] : bones.items()) {
        for (const auto& [name, keys] : channels.items())
            animation.bones.push_back(readBoneChannel(skeleton, indexOf(skeleton.bones, bone), name, keys));
    }
    const json parts = entry.value("parts", json::object());
    for (const auto& [part, keys] : parts.items()) {
        const auto picture = [&](const json& name) { return atlas.at(name.get<std::string>()); };
        animation.parts.push_back({indexOf(skeleton.parts, part), readKeys<Rect>(keys, picture)});
    }
    return animation;
}

Skeleton readSkeleton(const json& file, const Atlas& atlas)
{
    Skeleton skeleton;
    for (const json& bone : file.at("bones")) {
        const BonePose setup{bone.value("x", 0.0), bone.value("y", 0.0), bone.value("rotation", 0.0),
                             bone.value("scaleX", 1.0), bone.value("scaleY", 1.0)};
        const std::string parent = bone.contains("parent") && !bone["parent"].is_null() ? bone["parent"] : "";
        // The search covers just the bones read so far. A parent listed after its child, or a bone
        // naming itself, therefore throws, and this is what keeps parents earlier in the list and
        // rules out cycles.
        skeleton.bones.push_back(
            {bone.at("name"), parent.empty() ? std::nullopt : std::optional(indexOf(skeleton.bones, parent)), setup});
    }
    for (const json& part : file.at("parts")) {
        skeleton.parts.push_back({part.at("name"), indexOf(skeleton.bones, part.at("bone")),
                                  atlas.at(part.value("picture", "")),
                                  Point{part.value("x", 0.0), part.value("y", 0.0)}, part.value("scale", 1.0)});
    }
    for (const json& animation : file.at("animations"))
        skeleton.animations.push_back(readAnimation(skeleton, atlas, animation));
    return skeleton;
}

} // namespace

Skeleton Skeleton::load(std::string_view skeletonFile, std::string_view atlasFile)
{
    // Tracks which file is being worked on, so that the report names the right one. It switches
    // after the atlas's last field has been read.
    std::string_view reading = atlasFile;
    try {
        // A file that cannot be opened gives an empty stream, which the parser rejects by
        // throwing, so absent and damaged files take the same way out.
        const json atlas = json::parse(std::ifstream(assets().path(atlasFile)));
        const Atlas pictures = readAtlas(atlas);
        const std::string sheet = atlas.at("sheet");
        reading = skeletonFile;
        Skeleton skeleton = readSkeleton(json::parse(std::ifstream(assets().path(skeletonFile))), pictures);
        skeleton.sheet = assets().picture(sheet);
        return skeleton;
    } catch (const std::exception&) {
        assets().reportMissing(reading);
        return {};
    }
}

} // namespace engine
