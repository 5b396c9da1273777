#pragma once

#include "Classes/stages/CompletionScreen.h"
#include "engine/Character.h"

namespace kelvara {

/// The reward at the end of every surgery, not only the heart's: confetti, a banner, a cheering child and a word of
/// praise. The Done button leads back to the surgery choice.
class Heart_Done final : public Creatable<Heart_Done, CompletionScreen> {
private:
    void init() override;
    void celebrate();
    void buildMenu();
    void buildCharacter();
    void doneChar_Animtion();

    Ref<Character> Done_Character;
    unsigned Last_Special_Pick = 0;
};

} // namespace kelvara
