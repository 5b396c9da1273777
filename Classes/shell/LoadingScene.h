#pragma once

#include "Classes/shell/SceneLayer.h"

#include <vector>

namespace kelvara {

/// The pause on every way to the surgery choice: hopping letters and a filling bar, during which the host may show an
/// advertisement. It loads nothing, takes no touches and leaves the music playing.
class LoadingScene final : public Creatable<LoadingScene> {
public:
    void EnableTouch() { Touch_Listener.enabled = true; }
    void DisableTouch() { Touch_Listener.enabled = false; }
    void DisableKeyBack() { Key_Listener.enabled = false; }

    /// Sets the next letter leaping, on top of its hop.
    void TextEffect();
    void Tap_Sound();
    void HideUI() {}
    void ShowUI() {}
    void CompletePhase() {}

private:
    void init() override;
    void buildRemote();
    void buildLetters();
    void buildProgressBar();
    void onTouchesEnded() override;

    void Loading_Interstitial_Call();
    void Redirect();

    std::vector<Ref<Sprite>> Loading_Letters;
    std::size_t leapingLetters = 0;
};

} // namespace kelvara
