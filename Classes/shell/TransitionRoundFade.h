#pragma once

#include "engine/Transition.h"

namespace kelvara {

/// An iris closes over one scene and opens again over the next.
class TransitionRoundFade final : public engine::Transition {
public:
    /// Null when there is no scene to open on.
    static std::unique_ptr<TransitionRoundFade> create(engine::Seconds duration, std::unique_ptr<Scene> scene,
                                                       engine::Colour colour = engine::black);
    bool initWithDuration(engine::Seconds duration, std::unique_ptr<Scene> scene,
                          engine::Colour colour = engine::black);

    /// Kept, but never drawn: the iris has its picture's colours.
    engine::Colour colour() const { return colour_; }

private:
    void onEnter() override;
    void onExit() override;

    engine::Colour colour_;
};

} // namespace kelvara
