/*
 * Builds the props of the tool steps and plays their feedback. A burst is made stopped and fired
 * later, by the caller or, in Tool_Complete_Burst(), at once. The instruction picture rests hidden
 * at scale 0 and grows from there when it pops.
 */
#include "Classes/kit/ToolSteps.h"

#include <utility>

namespace kelvara {

Sprite& addShelf(Node& parent, int z)
{
    return parent.addSprite("Heart_View_Shalf.png", {384, shelfY(0)}, z).setAnchor({0.5, 0});
}

Sprite& addProbe(Node& parent, int z)
{
    return parent.addSprite("Heart_View_Panel_02.png", {430, 480}, z).setScale(0.1).hide();
}

Action Tool_Pulse(double first, double second, Seconds each)
{
    return forever(scaleTo(each, first), scaleTo(each, second));
}

Action springTo(Seconds duration, Point home)
{
    return ease(backOut, moveTo(duration, home));
}

ParticleSystem& Tool_Complete_Burst(Node& parent, Point place, int z)
{
    ParticleSystem& burst = addWaitingBurst(parent, z);
    fireBurst(burst, place);
    return burst;
}

void Tool_Complete_Burst(Node& parent, Point place, int z, Seconds delay)
{
    // With three arguments this picks the overload that fires at once, so the delay is not started
    // again.
    parent.after(delay, [&parent, place, z] { Tool_Complete_Burst(parent, place, z); });
}

ParticleSystem& addWaitingBurst(Node& parent, int z)
{
    return parent.add<ParticleSystem>(toolCompleteParticles).setZ(z).stop();
}

void fireBurst(ParticleSystem& burst, Point place)
{
    burst.placeAt(place).restart();
    audio().play(toolCompleteSound);
}

void sayOnce(bool& said, std::string_view line)
{
    if (!std::exchange(said, true))
        audio().play(line);
}

InstructionPicture::InstructionPicture(std::string_view file, int z) : Chained(file)
{
    placeAt({95, 810}).setZ(z).close();
}

void InstructionPicture::pop(Seconds duration)
{
    // An earlier pop is stopped first, and the growth starts from whatever scale it had reached.
    show().stopActions().run(ease(sineIn, scaleTo(duration, 1)));
}

void InstructionPicture::pop(std::string_view file, Seconds duration)
{
    setPicture(file);
    pop(duration);
}

void InstructionPicture::close()
{
    hide().stopActions().setScale(0);
}

} // namespace kelvara
