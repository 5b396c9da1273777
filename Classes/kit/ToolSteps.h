#pragma once

#include "Classes/shell/SceneLayer.h"
#include "engine/ParticleSystem.h"

// What the tool steps of all surgeries have in common.

namespace kelvara {

/// The opacity of a tool that is locked or spent.
inline constexpr int dimmed = 150;

inline constexpr const char* buttonSound = "Setting_Panel_Tap_Sound.mp3";
inline constexpr const char* tapSound = "tap button.mp3";
inline constexpr const char* toolCompleteSound = "tool_comlete_Particle_sound.mp3";
inline constexpr const char* toolCompleteParticles = "Simulator_Surgery_ToolCompleteParticle.plist";

/// The tall layout lowers the shelf and all that lies on it.
constexpr double shelfY(double y)
{
    return y - 2.9 * layoutUnit;
}

Sprite& addShelf(Node& parent, int z);
/// An invisible point that follows the finger and is hit-tested in a tool's place.
Sprite& addProbe(Node& parent, int z);

/// How a tool says that it is next: it scales to one size and to the other, for ever.
Action Tool_Pulse(double first, double second, Seconds each = 0.5);
/// How a tool that was let go returns to the shelf.
Action springTo(Seconds duration, Point home);

/// The stars and the chime that reward a finished step.
ParticleSystem& Tool_Complete_Burst(Node& parent, Point place, int z);
/// The same, `delay` from now. Each request is a burst of its own, however many are pending: a quick child misses none.
void Tool_Complete_Burst(Node& parent, Point place, int z, Seconds delay);
/// A burst that waits to be fired by `fireBurst`.
ParticleSystem& addWaitingBurst(Node& parent, int z);
void fireBurst(ParticleSystem& burst, Point place);

/// Says a voice line, unless it has been said.
void sayOnce(bool& said, std::string_view line);

/// The bubble at the upper left that shows, without words, where the tool in hand goes. It starts closed.
class InstructionPicture final : public Chained<InstructionPicture, Sprite> {
public:
    InstructionPicture(std::string_view file, int z);

    void pop(Seconds duration = 0.3);
    void pop(std::string_view file, Seconds duration = 0.3);
    /// Hides it at scale 0, so that it pops again the next time.
    void close();
};

} // namespace kelvara
