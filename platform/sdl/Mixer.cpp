/*
 * Plays effects and music through SDL_mixer, or stands in with a silent speaker when the device
 * does not open. An effect is decoded into a cache of limited size, then given a channel; the
 * voice at that channel's index shares ownership of the sound, so clearing the cache does not cut
 * off one that is playing. Voices of sounds that ended by themselves are let go only when the next
 * effect looks for a channel. Music is a single track, loaded anew at each start.
 */
#include "platform/sdl/Mixer.h"

#include "platform/sdl/Handles.h"
#include "platform/sdl/Stopwatch.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace sdl {
namespace {

using engine::EffectId;
namespace fs = std::filesystem;

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int voicesAtOnce = 32; // and as many again whenever they run out: nothing is ever dropped
// 2 MiB of decoded samples: at 44,100 x 2 channels x 2 bytes a second, nearly 12 seconds.
constexpr std::size_t bytesWorthKeeping = 2 << 20;

int mixerVolume(double volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

class Silence final : public engine::Speaker {
public:
    void prepareEffect(const fs::path&) override {}
    bool startEffect(EffectId, const fs::path&, bool) override { return true; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(double) override {}
    bool startMusic(const fs::path&) override { return true; }
    void setMusicVolume(double) override {}
};

class Mixer final : public engine::Speaker {
public:
    explicit Mixer(engine::Log& log)
        : log_(log), open_(audio_.isRunning() && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer) == 0)
    {
    }

    ~Mixer() override
    {
        // Members would otherwise be destroyed after this body, and so after the mixer had closed.
        voices_.clear();
        sounds_.clear();
        music_.reset();
        if (open_)
            Mix_CloseAudio();
    }

    bool isOpen() const { return open_; }

    void prepareEffect(const fs::path& file) override { decoded(file); }

    bool startEffect(EffectId id, const fs::path& file, bool looping) override
    {
        std::shared_ptr<Mix_Chunk> sound = decoded(file);
        if (!sound)
            return false;
        const int channel = freeChannel();
        // New channels start at full volume, so the current one is set before the sound begins.
        Mix_Volume(channel, effectsVolume_);
        Mix_PlayChannel(channel, sound.get(), looping ? -1 : 0);
        voices_[static_cast<std::size_t>(channel)] = {id, std::move(sound)};
        return true;
    }

    void stopEffect(EffectId id) override
    {
        for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
            if (voices_[channel].sound && voices_[channel].id == id) {
                // Halting comes first, since dropping the voice may free the sound.
                Mix_HaltChannel(static_cast<int>(channel));
                voices_[channel] = {};
            }
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(everyChannel); }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel); }

    void setEffectsVolume(double volume) override
    {
        effectsVolume_ = mixerVolume(volume);
        Mix_Volume(everyChannel, effectsVolume_);
    }

    bool startMusic(const fs::path& file) override
    {
        const Stopwatch stopwatch;
        // The new track is loaded before the old one is freed, which also stops it; a file that
        // fails to load therefore leaves no music playing.
        music_.reset(Mix_LoadMUS(file.c_str()));
        const bool playing = music_ && Mix_PlayMusic(music_.get(), -1) == 0;
        log_.prepared("music \"" + file.filename().string() + "\", started", stopwatch.elapsed());
        return playing;
    }

    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    static constexpr int everyChannel = -1;

    struct Voice {
        EffectId id = 0;
        std::shared_ptr<Mix_Chunk> sound;
    };

    /// Also lets go of the sounds that have ended.
    int freeChannel()
    {
        // A paused channel still counts as playing, so its voice stays.
        for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
            if (!Mix_Playing(static_cast<int>(channel)))
                voices_[channel] = {};
        }
        // Id 0 marks a free channel. With all 32 taken the search ends at 32, the mixer grows to
        // 64 channels, and 32 is the first new one.
        const auto channel = static_cast<int>(std::ranges::find(voices_, EffectId{0}, &Voice::id) - voices_.begin());
        if (std::cmp_equal(channel, voices_.size()))
            voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channel + voicesAtOnce)));
        return channel;
    }

    std::shared_ptr<Mix_Chunk> decoded(const fs::path& file)
    {
        if (const auto kept = sounds_.find(file); kept != sounds_.end())
            return kept->second;
        const Stopwatch stopwatch;
        Owned<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV(file.c_str()));
        if (!sound)
            return nullptr;
        log_.prepared("sound \"" + file.filename().string() + "\", decoded", stopwatch.elapsed());
        // Most lines are said once, so the cache simply starts afresh when it is full.
        bytesKept_ += sound->alen;
        // The new sound is counted after the clearing too: 1.5 MiB kept and 1 MiB more empties the
        // cache and leaves 1 MiB. One sound above the limit is still kept, until the next is
        // decoded.
        if (bytesKept_ > bytesWorthKeeping) {
            sounds_.clear();
            bytesKept_ = sound->alen;
        }
        return sounds_[file] = std::move(sound);
    }

    engine::Log& log_;
    // Declared before open_, whose initialiser needs the subsystem running.
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    std::vector<Voice> voices_; // by channel
    std::map<fs::path, std::shared_ptr<Mix_Chunk>> sounds_;
    std::size_t bytesKept_ = 0;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

} // namespace

std::unique_ptr<engine::Speaker> openSpeaker(engine::Log& log)
{
    auto mixer = std::make_unique<Mixer>(log);
    if (mixer->isOpen())
        return mixer;
    log.write("sound", std::string("Playing silently: ") + SDL_GetError());
    return std::make_unique<Silence>();
}

} // namespace sdl
