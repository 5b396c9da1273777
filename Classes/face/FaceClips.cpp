/*
 * Builds the small movements and picture sequences that expressions are made of. Nothing here
 * keeps state: each function takes offsets, times or picture numbers and returns an Action that
 * the caller runs on a sprite. Lip and lid clips go through numberedFrames, which gets its file
 * names from FaceArt.
 */
#include "Classes/face/FaceClips.h"

namespace kelvara {
namespace {

constexpr Seconds lidFrameTime = 0.02;

template <class Naming>
Action numberedFrames(Seconds each, const Frames& numbers, Naming pictureOf)
{
    std::vector<std::string> files;
    for (const int number : numbers)
        files.push_back(pictureOf(number));
    return frames(each, files);
}

std::string ending(int frame)
{
    // The number is not padded, so frame 9 gives _9.png and frame 12 gives _12.png.
    return '_' + std::to_string(frame) + ".png";
}

} // namespace

std::string FaceArt::lips(int frame) const
{
    return prefix + "char1_lips" + ending(frame);
}

std::string FaceArt::lid(Side side, int frame) const
{
    // Side is a scoped enum, so the cast is needed to append its letter. The left lid's frame 1
    // with prefix phase3_ becomes phase3_eye_ani_L_1.png.
    return prefix + "eye_ani_" + static_cast<char>(side) + ending(frame);
}

std::string FaceArt::brow(Side side, int frame) const
{
    return browPrefix + "char1_eyebrow_" + static_cast<char>(side) + ending(frame);
}

Action lipFrames(const FaceArt& art, Seconds each, const Frames& numbers)
{
    return numberedFrames(each, numbers, [&](int frame) { return art.lips(frame); });
}

Action Frown_Lip_Clip(const FaceArt& art, Seconds hold)
{
    // Takes 0.2 s in, then the hold, then 0.8 s out; a hold of 1.2 gives 2.2 s.
    return sequence(lipFrames(art, 0.1, {12, 13}), wait(hold), lipFrames(art, 0.2, {13, 9, 10, 5}));
}

Action Glance_Lip_Clip(const FaceArt& art, const Frames& outFrames)
{
    return sequence(wait(0.2), lipFrames(art, 0.1, outFrames), wait(1.5), lipFrames(art, 0.1, {5, 10, 9, 12, 13, 9}));
}

Action Smile_Lip_Clip(const FaceArt& art)
{
    return sequence(wait(0.5), lipFrames(art, 0.1, {9, 15, 16, 17}));
}

Action Blink_Clip(const FaceArt& art, Side side)
{
    // Nineteen pictures at 0.02 s make 0.38 s, and the last is openLid.
    return Eye_Blink_Clip(art, side, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
}

Action Eye_Blink_Clip(const FaceArt& art, Side side, const Frames& numbers)
{
    return numberedFrames(lidFrameTime, numbers, [&](int frame) { return art.lid(side, frame); });
}

Action thereAndBack(Point offset, Seconds out, Seconds hold, Seconds back)
{
    // Both moves are relative, so the part may start anywhere, but it comes back only if the
    // second move gets to run.
    return sequence(moveBy(out, offset), wait(hold), moveBy(back, -offset));
}

Action visit(Point from, Point offset, Seconds hold)
{
    return sequence(moveTo(0.5, from + offset), wait(hold), moveTo(0.5, from));
}

Action Brow_Dip(Side side, double dy)
{
    return thereAndBack({side == Side::left ? 5.0 : -5.0, dy}, 0.5, 0, 0.2);
}

Action Gaze_Pulse(Point offset, Seconds hold)
{
    return sequence(scaleTo(0.1, 1), moveBy(0.2, offset), wait(hold), scaleTo(0.1, 1), moveBy(0.2, -offset));
}

Action overlappedGazePulse(Point offset, Seconds hold)
{
    return sequence(together(scaleTo(0.1, 1), moveBy(0.2, offset)), wait(hold),
                    together(scaleTo(0.1, 1), moveBy(0.2, -offset)));
}

Action knitBrow(Degrees turn, Point offset, Action turnBack)
{
    // The way back is a whole action, so a caller can undo the turn by an amount or turn to a
    // fixed angle.
    return sequence(together(rotateBy(0.5, turn), moveBy(0.2, offset)), wait(1.2),
                    together(std::move(turnBack), moveBy(0.2, -offset)));
}

Action swingEar(Degrees turn, Point offset)
{
    return sequence(together(ease(backInOut, rotateBy(0.7, turn)), moveBy(0.7, offset)), wait(1.7),
                    together(ease(backInOut, rotateBy(0.7, -turn)), moveBy(0.7, -offset)));
}

Action rollEye(Point offset, Seconds hold)
{
    // The eyeball shrinks to normal size only once it is back in place.
    return sequence(scaleTo(0.1, 1.1), thereAndBack(offset, 0.2, hold, 0.2), scaleTo(0.1, 1));
}

Action cockHead(Degrees turn, double dip)
{
    return sequence(together(ease(exponentialOut, rotateBy(1, turn)), moveBy(0.5, {0, -dip})), wait(1.5),
                    together(ease(exponentialOut, rotateBy(1, -turn)), moveBy(1, {0, dip})));
}

Action leanTo(Degrees angle)
{
    return sequence(rotateTo(1, angle), wait(2), rotateTo(1, 0));
}

Action stretch(double first, double second)
{
    return sequence(scaleTo(1, 1, first), scaleTo(1, 1, second));
}

} // namespace kelvara
