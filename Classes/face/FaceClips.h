#pragma once

#include "Classes/shell/GameState.h"
#include "engine/Action.h"

// The small movements that expressions are made of. Unless it says otherwise, each leaves its part where it found it.

namespace kelvara {

enum class Side : char { left = 'L', right = 'R' };
using Frames = std::vector<int>;

/// Names one child's numbered pictures.
struct FaceArt {
    std::string prefix;
    std::string browPrefix = prefix;

    std::string lips(int frame) const;
    std::string lid(Side side, int frame) const;
    std::string brow(Side side, int frame) const;
};

inline constexpr int openLid = 1;
inline constexpr int calmLips = 9;

// Lips. They stay on their last frame.

Action lipFrames(const FaceArt& art, Seconds each, const Frames& numbers);
Action Frown_Lip_Clip(const FaceArt& art, Seconds hold);
Action Glance_Lip_Clip(const FaceArt& art, const Frames& outFrames);
Action Smile_Lip_Clip(const FaceArt& art);

// Lids.

/// Closes and opens slowly.
Action Blink_Clip(const FaceArt& art, Side side);
Action Eye_Blink_Clip(const FaceArt& art, Side side, const Frames& numbers);

// Eyeballs, brows, ears and the whole head.

Action thereAndBack(Point offset, Seconds out, Seconds hold, Seconds back);
/// Goes by absolute points, so it ends at `from` whatever else has moved the part.
Action visit(Point from, Point offset, Seconds hold);
/// Down, and in towards the nose.
Action Brow_Dip(Side side, double dy);
Action Gaze_Pulse(Point offset, Seconds hold);
/// The same, but it sets off at once.
Action overlappedGazePulse(Point offset, Seconds hold);
/// Turns and shifts a brow, holds it, and shifts it back while `turnBack` runs.
Action knitBrow(Degrees turn, Point offset, Action turnBack);
Action swingEar(Degrees turn, Point offset);
/// Widens an eyeball and rolls it aside.
Action rollEye(Point offset, Seconds hold);
Action cockHead(Degrees turn, double dip);
/// Turns to an angle, and ends upright.
Action leanTo(Degrees angle);
/// Scales the height to one value in a second, then to the other.
Action stretch(double first, double second);

} // namespace kelvara
