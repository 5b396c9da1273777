#pragma once

#include "engine/Platform.h"

#include <map>
#include <vector>

namespace headless {

struct Event {
    engine::Seconds time;
    std::string kind; // scene, sound, loop, stop, music, volume, host, log, missing or prepared
    std::string text;
};

/// Stands in for the speaker, the host and the log, and writes down all that reaches them on a virtual clock.
/// Effects last as long as their files do.
class Recorder final : public engine::Speaker, public engine::Host, public engine::Log {
public:
    void advance(engine::Seconds elapsed);
    engine::Seconds now() const { return now_; }

    const std::vector<Event>& events() const { return events_; }
    /// The texts of all events of one kind so far.
    std::vector<std::string> texts(std::string_view kind) const;
    void forgetEvents() { events_ = {}; }
    /// The files of the effects that are looping.
    std::vector<std::string> loops() const;
    bool isPlaying(std::string_view file) const;
    double musicVolume() const { return musicVolume_; }
    double effectsVolume() const { return effectsVolume_; }

    void prepareEffect(const std::filesystem::path&) override {}
    bool startEffect(engine::EffectId id, const std::filesystem::path& file, bool looping) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override { effectsPaused_ = paused; }
    void setEffectsVolume(double volume) override;
    bool startMusic(const std::filesystem::path& file) override;
    void setMusicVolume(double volume) override;

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

    void write(std::string_view tag, std::string_view line) override;
    void assetMissing(std::string_view name) override { record("missing", std::string(name)); }
    void sceneShown(std::string_view name) override { record("scene", std::string(name)); }
    void prepared(std::string_view what, engine::Seconds) override { record("prepared", std::string(what)); }

private:
    struct Effect {
        std::string file;
        bool looping;
        engine::Seconds remaining;
    };

    void record(std::string kind, std::string text);

    engine::Seconds now_ = 0;
    std::vector<Event> events_;
    std::map<engine::EffectId, Effect> effects_;
    bool effectsPaused_ = false;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
};

} // namespace headless
