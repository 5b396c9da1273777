#pragma once

#include "Classes/kit/CharacterIdle.h"
#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// The reward at the end of every surgery, not only the heart's: confetti, a banner, a cheering child and a word of
/// praise. The Done button leads back to the surgery choice.
class Heart_Done final : public Creatable<Heart_Done> {
private:
    void init() override;
    void celebrate();
    void buildMenu();
    void buildCharacter();
    void doneChar_Animtion();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void replace_Scene();

    Ref<Character> Done_Character;
    Ref<Sprite> Done_Button;
    CharacterIdle idle_;
};

} // namespace kelvara
