/*
 * Plays keyed animations on a skeleton and draws the resulting pose. An update advances the front
 * entry of each track, resets bones and pictures to the setup pose, lays the tracks over it in
 * rising order, and then turns the bones' own poses into character space. Drawing and bounds work
 * from that result. The vectors bones_, boneToCharacter_ and pictures_ run parallel to the
 * skeleton's bones and parts.
 */
#include "engine/Character.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Finds the first key later than the given time, so a key exactly at that time counts as reached.
// The keys must be sorted by time.
template <class Value>
auto keyAfter(const std::vector<Skeleton::Key<Value>>& keys, Seconds time)
{
    return std::ranges::upper_bound(keys, time, {}, &Skeleton::Key<Value>::time);
}

double valueAt(const std::vector<Skeleton::Key<double>>& keys, Seconds time)
{
    const auto next = keyAfter(keys, time);
    if (next == keys.begin())
        return next->value;
    const auto last = std::prev(next);
    if (next == keys.end())
        return last->value;
    // Eases in and out between the two keys: from 0 at 1 s to 10 at 3 s, a time of 1.5 s gives a
    // share of 0.25, which bends to 0.156, so the value is about 1.56.
    const double share = (time - last->time) / (next->time - last->time);
    return std::lerp(last->value, next->value, share * share * (3 - 2 * share));
}

} // namespace

Character::Character(std::string_view skeletonFile, std::string_view atlasFile)
    : skeleton_(Skeleton::load(skeletonFile, atlasFile)), bones_(skeleton_.bones.size()),
      boneToCharacter_(skeleton_.bones.size()), pictures_(skeleton_.parts.size())
{
    resetToSetupPose();
}

Character& Character::setAnimation(int track, std::string_view name, bool looping)
{
    return clearTrack(track).queueAnimation(track, name, looping);
}

Character& Character::queueAnimation(int track, std::string_view name, bool looping)
{
    const auto found = std::ranges::find(skeleton_.animations, name, &Skeleton::Animation::name);
    if (found != skeleton_.animations.end())
        tracks_[track].push_back({&*found, looping});
    else if (!skeleton_.bones.empty())
        logLine("No animation called %s", std::string(name).c_str());
    return *this;
}

Character& Character::clearTrack(int track)
{
    tracks_.erase(track);
    return *this;
}

Character& Character::clearTracks()
{
    tracks_.clear();
    return *this;
}

Character& Character::resetToSetupPose()
{
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].own = skeleton_.bones[i].setup;
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i] = skeleton_.parts[i].picture;
    placeBones();
    return *this;
}

std::string_view Character::playing(int track) const
{
    const auto found = tracks_.find(track);
    // A track in the map has at least one entry, since update erases emptied ones, so front() is
    // valid.
    return found == tracks_.end() ? std::string_view{} : found->second.front().animation->name;
}

const Character::Bone* Character::findBone(std::string_view name) const
{
    const auto found = std::ranges::find(skeleton_.bones, name, &Skeleton::Bone::name);
    return found == skeleton_.bones.end() ? nullptr
                                          : &bones_[static_cast<std::size_t>(found - skeleton_.bones.begin())];
}

Rect Character::bounds() const
{
    std::optional<Rect> all;
    for (std::size_t part = 0; part < pictures_.size(); ++part) {
        const Rect box = (toParent() * partToCharacter(part)).boxAround(pictures_[part].size());
        if (box.width > 0)
            all = all ? all->joined(box) : box;
    }
    return all.value_or(Node::bounds());
}

void Character::update(Seconds elapsed)
{
    for (auto& [number, queue] : tracks_) {
        Entry& entry = queue.front();
        entry.time += elapsed;
        if (entry.time < entry.animation->duration)
            continue;
        // The time past the end carries over: with a duration of 2 s, reaching 2.3 s starts the
        // next entry, or the next round, at 0.3 s.
        const Seconds leftOver = std::fmod(entry.time, entry.animation->duration);
        if (!entry.looping || queue.size() > 1)
            queue.pop_front();
        if (!queue.empty())
            queue.front().time = leftOver;
    }
    std::erase_if(tracks_, [](const auto& track) { return track.second.empty(); });

    resetToSetupPose();
    for (const auto& [number, queue] : tracks_)
        apply(queue.front());
    placeBones();
}

void Character::apply(const Entry& entry)
{
    for (const Skeleton::BoneChannel& channel : entry.animation->bones)
        bones_[channel.bone].own.*channel.property = valueAt(channel.keys, entry.time);
    for (const Skeleton::PartChannel& channel : entry.animation->parts) {
        // Pictures switch without blending. Before the first key the part keeps what the setup
        // pose or a lower track gave it, whereas valueAt already applies its first key.
        if (const auto next = keyAfter(channel.keys, entry.time); next != channel.keys.begin())
            pictures_[channel.part] = std::prev(next)->value;
    }
}

void Character::placeBones()
{
    // Each bone reads its parent's result from this same pass, so parents must come before their
    // children in the skeleton.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const Point scale{bone.own.scaleX, bone.own.scaleY};
        const Transform own = Transform::placing({bone.own.x, bone.own.y}, bone.own.rotation, scale);
        const std::optional<std::size_t> parent = skeleton_.bones[i].parent;
        const Point inherited = parent ? bones_[*parent].worldScale : Point{1, 1};

        boneToCharacter_[i] = parent ? boneToCharacter_[*parent] * own : own;
        bone.worldPosition = boneToCharacter_[i].origin;
        bone.worldScale = {inherited.x * scale.x, inherited.y * scale.y};
    }
}

Transform Character::partToCharacter(std::size_t part) const
{
    // Read from right to left: the picture's centre moves to the origin, is scaled there, and
    // lands on the part's centre in bone space, so pictures of different sizes stay centred on one
    // spot.
    const Skeleton::Part& setup = skeleton_.parts[part];
    return boneToCharacter_[setup.bone] * Transform::placing(setup.centre, 0, {setup.scale, setup.scale}) *
           Transform::moving(-pictures_[part].size().centre());
}

void Character::draw(Canvas& canvas, const Transform& toScreen) const
{
    // A quad without a picture would count as plain colour.
    if (!skeleton_.sheet)
        return;
    for (std::size_t part = 0; part < pictures_.size(); ++part) {
        canvas.add({skeleton_.sheet.get(), pictures_[part], toScreen * partToCharacter(part), faded(white, opacity()),
                    globalZ()});
    }
}

} // namespace engine
