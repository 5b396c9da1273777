#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// What every screen at the end of a surgery has: confetti, and a Done button that leads back to the surgery choice.
class CompletionScreen : public SceneLayer {
protected:
    Node& throwConfetti();
    void buildDoneButton(double y);
    void replace_Scene();

private:
    void onTouchesBegan() override;
    void onTouchesMoved() override { logTouch(); }

    Ref<Sprite> Done_Button;
};

} // namespace kelvara
