#pragma once

#include "Classes/stages/CompletionScreen.h"
#include "Classes/unreached/FullBodyFace.h"

#include <array>

namespace kelvara {

/// A completion screen made for one surgery, on which its patient stands, cured and smiling.
/// No scene leads to any of the three: every surgery ends on `Heart_Done`.
class CuredPatientScreen : public CompletionScreen {
public:
    FullBodyFace Patient_Face;

protected:
    struct Occasion {
        const FullBodyStyle& child;
        const char* screenName = nullptr;
        std::array<const char*, 2> sounds;
        /// Without one there is no background.
        std::optional<double> backgroundHeight{};
        int menuZ;
        Seconds firstSmile;
        LivingFace::Operation firstSignOfLife;
    };

    explicit CuredPatientScreen(const Occasion& occasion) : Patient_Face(*this, occasion.child), occasion_(occasion) {}

    void init() override;

private:
    void wakePatient();

    const Occasion occasion_;
};

class Stomach_Done final : public Creatable<Stomach_Done, CuredPatientScreen> {
public:
    Stomach_Done();

    /// On to the cutting stage.
    void Scene_Change();

private:
    void init() override;
    void onTouchesMoved() override;
};

/// The liver's.
class phase4_Done final : public Creatable<phase4_Done, CuredPatientScreen> {
public:
    phase4_Done();

    void Redirect_Level() { replace_Scene(); }
};

/// The ear's.
class Phase_3_Done final : public Creatable<Phase_3_Done, CuredPatientScreen> {
public:
    Phase_3_Done();

private:
    void onTouchesMoved() override;
    void onTouchesEnded() override;
};

} // namespace kelvara
