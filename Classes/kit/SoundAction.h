#pragma once

#include "engine/Action.h"
#include "engine/Platform.h"

namespace kelvara {

/// A sound as a step of a sequence: it starts with the step and is cut when the step's time is over.
/// When the action is taken off its node instead, the sound plays to its end.
class SoundAction final : public engine::Step {
public:
    SoundAction(std::string file, engine::Seconds duration, bool loop);
    static std::unique_ptr<SoundAction> create(std::string file, engine::Seconds duration, bool loop = false);

    /// A fresh copy that has not started.
    std::unique_ptr<SoundAction> clone() const { return create(file_, duration(), loop_); }
    std::unique_ptr<SoundAction> reverse() const { return clone(); }

    const std::string& getFileName() const { return file_; }
    engine::EffectId getID() const { return effect_; }
    /// Whether it loops.
    bool getIDD() const { return loop_; }

    void start(engine::Playback& playback) override;
    void stop(engine::Playback& playback) override;

private:
    std::string file_;
    bool loop_;
    engine::EffectId effect_ = 0;
};

} // namespace kelvara
