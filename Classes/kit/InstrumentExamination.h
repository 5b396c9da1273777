#pragma once

#include "Classes/kit/Examination.h"

#include <array>
#include <optional>

namespace kelvara {

/// An examination of four instruments that are dropped on the pulsing ring one after the other, and then the lamp,
/// which leads to the cutting stage. The heart and the stomach are examined this way.
class InstrumentExamination : public Examination {
protected:
    using Tool = std::size_t;
    static constexpr Tool lampTool = 4;

    struct LampStep {
        Point target;
        Point lampOffset; // from the finger
        Point probeOffset;
        Point placed;
        bool probeBoxCounts; // its whole box may meet the ring, not only its centre
    };

    InstrumentExamination(const FaceStyle& style, const LampStep& lampStep) : Examination(style), lampStep_(lampStep) {}

    bool canGrab(Tool tool, const Node& area) const { return Tool_Enable_Flags[tool] && touches(area); }
    std::optional<Tool> toolInHand() const;
    Rect ring() const { return Hint_Layer->Round_Hint_Sprite->bounds(); }
    bool probeInRing() const { return ring().contains(Tool_Probe->position()); }

    /// The tool becomes the next one: it lights up and pulses between the two sizes.
    void arm(Tool tool, Sprite& panel, double firstScale, double secondScale);
    /// The tap, the instruction picture and the ring; the tool stops pulsing.
    void grab(Tool tool, Sprite& panel, std::string_view instruction, Point target);
    /// The tool has reached the ring: it leaves the hand and cannot be grabbed again.
    void land(Tool tool);
    /// The tool leaves the hand short of the ring.
    void letGo(Tool tool);

    void grabLamp();
    void dragLamp();
    void releaseLamp();

    Ref<Sprite> Tool_Probe;
    std::array<bool, 5> Tool_Enable_Flags{};
    std::array<bool, 5> Tool_Drag_Flags{};

private:
    void sendLampHome(Seconds duration);
    void placeLamp();
    void Scene_Change();

    LampStep lampStep_;
};

} // namespace kelvara
