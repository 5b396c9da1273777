/*
 * Carries each tool from enabled to held to placed, by way of two flag arrays indexed by tool. A
 * subclass arms a tool, grabs it on touch, and then calls land if it reached the ring or letGo if
 * it did not. The lamp has its own grab, drag and release, and placing it starts the change to the
 * cutting stage.
 */
#include "Classes/kit/InstrumentExamination.h"

#include "Classes/stages/Cutting_common.h"

#include <algorithm>

namespace kelvara {
namespace {

// The lamp's opacity remembers whether its switch has clicked during this drag.
constexpr int lampOff = 255;
constexpr int lampOn = 254;

constexpr double lampReachX = 150;

} // namespace

std::optional<InstrumentExamination::Tool> InstrumentExamination::toolInHand() const
{
    // The position of the first raised flag is the tool's number, so a flag at index 2 gives tool
    // 2; with none raised the result is empty.
    const auto* const held = std::ranges::find(Tool_Drag_Flags, true);
    return held == Tool_Drag_Flags.end() ? std::nullopt : std::optional<Tool>(held - Tool_Drag_Flags.begin());
}

void InstrumentExamination::arm(Tool tool, Sprite& panel, double firstScale, double secondScale)
{
    Tool_Enable_Flags[tool] = true;
    panel.setOpacity(255).run(Tool_Pulse(firstScale, secondScale));
}

void InstrumentExamination::grab(Tool tool, Sprite& panel, std::string_view instruction, Point target)
{
    audio().play(tapSound);
    Tool_Hint_Image->pop(instruction);
    panel.stopActions();
    Hint_Layer->RoundHint(target);
    Tool_Drag_Flags[tool] = true;
}

void InstrumentExamination::land(Tool tool)
{
    Menu_Panel->EnableSettingPanel();
    Hint_Layer->HideRoundHint();
    // Dropping the enabled flag too makes canGrab refuse the tool from now on. letGo keeps that
    // flag, so the child can try again.
    Tool_Drag_Flags[tool] = Tool_Enable_Flags[tool] = false;
}

void InstrumentExamination::letGo(Tool tool)
{
    Menu_Panel->EnableSettingPanel();
    Tool_Hint_Image->close();
    Hint_Layer->HideRoundHint();
    Tool_Drag_Flags[tool] = false;
}

void InstrumentExamination::grabLamp()
{
    audio().play(tapSound);
    Hint_Layer->RoundHint(lampStep_.target);
    Lamp_Beam->show();
    // A glide home that is still running would pull the lamp away from the finger.
    Lamp->stopActions().setScale(1);
    Tool_Drag_Flags[lampTool] = true;
}

void InstrumentExamination::dragLamp()
{
    Lamp->placeAt(Touch_Point + lampStep_.lampOffset).setZ(15);
    Tool_Probe->placeAt(Touch_Point + lampStep_.probeOffset);
    Menu_Panel->DisableSettingPanel();
    // Dragging calls this again and again; the change from 255 to 254 lets the click sound once,
    // and releaseLamp sets 255 again for the next grab.
    if (Lamp->opacity() == lampOff) {
        audio().play("light on.mp3");
        Lamp->setOpacity(lampOn);
    }

    // The left edge is tested first: a finger at x 150 or less ends the drag even if the probe is
    // in the ring.
    if (Touch_Point.x <= lampReachX)
        sendLampHome(0.5);
    else if (lampStep_.probeBoxCounts ? ring().meets(Tool_Probe->bounds()) : probeInRing())
        placeLamp();
}

void InstrumentExamination::releaseLamp()
{
    Menu_Panel->EnableSettingPanel();
    audio().play("light off.mp3");
    Lamp->setOpacity(lampOff);
    sendLampHome(0.3);
}

void InstrumentExamination::sendLampHome(Seconds duration)
{
    Tool_Drag_Flags[lampTool] = false;
    Hint_Layer->HideRoundHint();
    Lamp_Beam->hide();
    Lamp->run(springTo(duration, lampHome));
}

void InstrumentExamination::placeLamp()
{
    land(lampTool);
    audio().play("light put.mp3");
    Lamp->setScale(1).run(moveTo(0.3, lampStep_.placed));
    Tool_Complete_Burst(*this, lampStep_.target, 50);
    // The second of waiting covers the lamp's glide of 0.3 seconds before the scene changes.
    after(1.0, &InstrumentExamination::Scene_Change);
}

void InstrumentExamination::Scene_Change()
{
    director().replace(fade(1.0, Cutting_common::scene()));
}

} // namespace kelvara
