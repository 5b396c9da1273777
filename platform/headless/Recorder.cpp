/*
 * Sounds, host calls and log lines become events stamped with a virtual time that moves only in
 * advance(). The same call counts down the effects in effects_, where they stay until they run out
 * or are stopped. A sound file whose length cannot be read makes the start fail and leaves no
 * event.
 */
#include "platform/headless/Recorder.h"

#include "engine/HostText.h"
#include "platform/headless/Remembered.h"

#include <mpg123.h>

#include <algorithm>
#include <sstream>

namespace headless {
namespace {

using namespace engine;
namespace fs = std::filesystem;

std::optional<Seconds> lengthOf(const fs::path& file)
{
    // A failure is remembered too, until the file's size or write time changes.
    return remembered(file, [](const fs::path& path) -> std::optional<Seconds> {
        const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                               mpg123_delete);
        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        long rate = 0;
        if (mpg123_open(decoder.get(), path.c_str()) != MPG123_OK ||
            mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK)
            return std::nullopt;
        // The length is in samples for one channel: 66150 at a rate of 44100 make 1.5 seconds. The
        // rate is known only after mpg123_getformat.
        return static_cast<double>(mpg123_length(decoder.get())) / static_cast<double>(rate);
    });
}

std::string volumeText(const char* which, double volume)
{
    std::ostringstream text;
    text << which << ' ' << volume;
    return text.str();
}

} // namespace

void Recorder::advance(Seconds elapsed)
{
    // The clock runs on while effects are paused; only their remaining time stands still.
    now_ += elapsed;
    if (effectsPaused_)
        return;
    for (auto& [id, effect] : effects_)
        effect.remaining -= elapsed;
    // A loop stays even when its remaining time falls below zero. An effect that runs out leaves
    // no stop event.
    std::erase_if(effects_, [](const auto& entry) { return !entry.second.looping && entry.second.remaining <= 0; });
}

std::vector<std::string> Recorder::texts(std::string_view kind) const
{
    std::vector<std::string> found;
    for (const Event& event : events_) {
        if (event.kind == kind)
            found.push_back(event.text);
    }
    return found;
}

std::vector<std::string> Recorder::loops() const
{
    std::vector<std::string> files;
    for (const auto& [id, effect] : effects_) {
        if (effect.looping)
            files.push_back(effect.file);
    }
    return files;
}

bool Recorder::isPlaying(std::string_view file) const
{
    return std::ranges::any_of(effects_, [&](const auto& entry) { return entry.second.file == file; });
}

bool Recorder::startEffect(EffectId id, const fs::path& file, bool looping)
{
    const std::optional<Seconds> length = lengthOf(file);
    if (!length)
        return false;
    // An effect already under this id is replaced without a stop event. If the length could not be
    // read, the old one has been left alone.
    effects_[id] = {file.filename(), looping, *length};
    record(looping ? "loop" : "sound", file.filename());
    return true;
}

void Recorder::stopEffect(EffectId id)
{
    // extract takes the entry out but keeps its file name for the event. An id that is unknown or
    // has run out gives an empty node, and nothing is recorded.
    if (const auto stopped = effects_.extract(id))
        record("stop", stopped.mapped().file);
}

void Recorder::stopAllEffects()
{
    // Each round removes the first entry, so begin() is asked for anew; an iterator kept across
    // the call would be invalid.
    while (!effects_.empty())
        stopEffect(effects_.begin()->first);
}

void Recorder::setEffectsVolume(double volume)
{
    effectsVolume_ = volume;
    record("volume", volumeText("effects", volume));
}

bool Recorder::startMusic(const fs::path& file)
{
    if (!lengthOf(file))
        return false;
    // Music leaves only an event. It does not enter effects_, so loops() and isPlaying() do not
    // report it.
    record("music", file.filename());
    return true;
}

void Recorder::setMusicVolume(double volume)
{
    musicVolume_ = volume;
    record("volume", volumeText("music", volume));
}

std::optional<HostValue> Recorder::call(const HostMethod& method, std::span<const HostValue> arguments)
{
    record("host", describeCall(method, arguments));
    // A default value, not an empty optional, tells the caller that the call went through.
    return std::make_optional<HostValue>();
}

void Recorder::write(std::string_view /*tag*/, std::string_view line)
{
    record("log", std::string(line));
}

void Recorder::record(std::string kind, std::string text)
{
    // Line breaks are dropped, not replaced by spaces: "a\nb" becomes "ab".
    std::erase(text, '\n'); // one event, one line
    events_.push_back({now_, std::move(kind), std::move(text)});
}

} // namespace headless
