#pragma once

#include "engine/Assets.h"

namespace engine {

/// Sound effects and music, by file name. Volume 0 mutes without stopping, and holds for what starts later.
class Audio {
public:
    Audio(Speaker& speaker, Assets& assets) : speaker_(speaker), assets_(assets) {}

    /// For a sound that starts while the scene that plays it is still coming in, whose frames should only draw.
    void prepare(std::string_view file) { speaker_.prepareEffect(assets_.path(file)); }
    EffectId play(std::string_view file) { return start(file, false); }
    EffectId loop(std::string_view file) { return start(file, true); }
    /// Does nothing for 0, or for an effect that has ended.
    void stop(EffectId id) { speaker_.stopEffect(id); }
    void stopAllEffects() { speaker_.stopAllEffects(); }
    void pauseEffects() { speaker_.setEffectsPaused(true); }
    void resumeEffects() { speaker_.setEffectsPaused(false); }
    void setEffectsVolume(double volume) { speaker_.setEffectsVolume(volume); }

    /// Loops until other music replaces it.
    void playMusic(std::string_view file);
    void setMusicVolume(double volume) { speaker_.setMusicVolume(volume); }

private:
    EffectId start(std::string_view file, bool looping);

    Speaker& speaker_;
    Assets& assets_;
    EffectId lastId_ = 0;
};

} // namespace engine
