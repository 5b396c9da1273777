#pragma once

#include "Classes/face/LivingFace.h"
#include "tests/support/Checks.h"

// Ways of watching a face, for the tests of both its kinds.

namespace kelvara {

inline constexpr const char* resetLine = " ==== Normal Expression ====";
inline constexpr const char* breathLine = "====== Breath Expression ====== ";

inline constexpr std::array everyOperation{
    &LivingFace::Eye_Animation,
    &LivingFace::Breath_Animation,
    &LivingFace::Random_Expression_Call,
    &LivingFace::Move_Animation,
    &LivingFace::Stop_Animation,
    &LivingFace::Normal_Expression,
    &LivingFace::Ease_Happy,
    &LivingFace::After_Happy,
    &LivingFace::Sad_Expression,
    &LivingFace::Cry_Expression,
    &LivingFace::Hurt_Expression,
    &LivingFace::Yad_Exp_Left,
    &LivingFace::Yad_Exp_Right,
    &LivingFace::Yad_Exp_Texture_Change,
    &LivingFace::Right_Eye_Expression,
    &LivingFace::Left_Side_Animation,
    &LivingFace::Right_Side_Animation,
    &LivingFace::Right_Rotate_Animation,
    &LivingFace::Left_Rotate_Animation,
    &LivingFace::Do_Eye_Rotation,
    &LivingFace::Stop_Eye_Rotation,
    &LivingFace::Eye_Close,
    &LivingFace::Lips_Sad_Animation,
    &LivingFace::Lips_Happy_Animation,
    &LivingFace::Lips_Normal_Animation,
    &LivingFace::Default_Lips_Animation,
};

/// Runs every operation to its end, for each patient that has lip clips of his own.
inline void runEveryOperation(Player& player, LivingFace& face)
{
    for (const int patient : {1, 2}) {
        Which_Character_Is_Select = patient;
        for (const auto operation : everyOperation) {
            (face.*operation)();
            player.wait(4.5);
        }
    }
}

/// The frames of a numbered series that show in the coming time, in turn.
inline Frames watch(Player& player, const std::string& series, Seconds duration)
{
    Frames shown;
    for (long steps = std::lround(duration * 60); steps > 0; --steps, player.step()) {
        for (int frame = 1; frame <= 17; ++frame) {
            if (player.sees(series + std::to_string(frame) + ".png") && (shown.empty() || shown.back() != frame))
                shown.push_back(frame);
        }
    }
    return shown;
}

} // namespace kelvara
