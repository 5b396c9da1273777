/*
 * Runs a stage of two tools in a fixed order: four stitches with the needle, then one bandage. A
 * tool is picked by its panel, follows the finger, and does its work as soon as it meets its
 * target, without waiting for the finger to lift. Starting the work empties the hand, so the rest
 * of that touch does nothing, and a delayed method shows the result and readies what comes next.
 * Progress is kept in the opacities of the panels and of the closed wound.
 */
#include "Classes/stages/Bandage_Common_View.h"

#include "Classes/stages/Heart_Done.h"

namespace kelvara {
namespace {

// A panel's opacity is its tool's state.
constexpr int Tool_Ready_Opacity = 255;
// One step below ready looks the same to the eye but fails the exact comparison in picks, so a
// working tool cannot be picked again.
constexpr int inUse = 254;

constexpr Point needleHome{250, shelfY(240)};
constexpr Point bandageHome{475, shelfY(230)};
constexpr Point aboveFinger{0, 40};
constexpr Point woundCentre{372, 629};
constexpr Rect Bandage_Target{375, 820, 100, 20};

// One row for each stitch, in sewing order: where the hint ring goes, what the needle must meet,
// the height at which it swings across, the delay before the result shows, and the burst and wound
// picture of that result.
struct Stitch {
    Point ring;
    Rect target;
    double swingY;
    // The swing in sew takes 0.2 + 0.5 + 0.3 = 1 s. At 0.7 s the needle has crossed the wound and
    // is on its way home; the last stitch waits for the full second.
    Seconds completion;
    Point burst;
    const char* wound;
};

constexpr auto Stitch_Table = std::to_array<Stitch>({
    {{370, 725}, {360, 750, 30, 30}, 750, 0.7, {370, 730}, "opera_Opration_Close_1.png"},
    {{370, 665}, {360, 670, 30, 30}, 670, 0.7, {370, 670}, "opera_Opration_Close_2.png"},
    {{370, 600}, {360, 560, 30, 30}, 610, 0.7, {370, 610}, "opera_Opration_Close_3.png"},
    {{370, 530}, {360, 510, 30, 30}, 570, 1.0, {370, 550}, "opera_Opration_Close_4.png"},
});

Action pulse()
{
    return Tool_Pulse(1.1, 1);
}

Action swingTo(Seconds duration, Point place, Degrees rotation)
{
    return together(moveTo(duration, place), rotateTo(duration, rotation));
}

} // namespace

void Bandage_Common_View::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Bandage_Common_View");
    Content_Layer = addLayer();
    Menu_Panel = SettingPanel::addTo(Content_Layer, 50);
    Hint_Layer = HintAnimation::addTo(*this, 50);
    buildPicture();
    pulseNeedle();
}

void Bandage_Common_View::buildPicture()
{
    Layer& content = Content_Layer;
    addBackdrop(content, "bg_02.png");
    content.addSprite("bgpart_02.png", {380, 628});
    addShelf(content, 0);
    Needle_Panel = content.addSprite("opera_needleThread_01_Panel.png", needleHome);
    Needle = content.addSprite("opera_needleThread_03.png", needleHome, 10);
    Bandage_Panel = content.addSprite("opea_Bandage_01_Panel.png", bandageHome).setScale(0.95).setOpacity(dimmed);
    Bandage_Roll = content.addSprite("opera_Bandage_02.png", {450, 170}, 11).hide();
    // Anchored at its top edge and almost flat, the strip grows downwards when unroll scales it.
    Bandage_Strip =
        content.addSprite("opera_Bandage_03.png", {380, 895}, 9).setAnchor({0.5, 1}).setScale(0.7, 0.05).hide();
    Open_Wound = content.addSprite("opera_Opration_Cut.png", woundCentre, 6);
    Closed_Wound = content.addSprite(Stitch_Table.front().wound, woundCentre, 6).hide();
    Tool_Hint_Image = content.add<InstructionPicture>("Bandage_Common_View_hint_1.png", 50);
}

// At most one panel is ready at a time, since Tool1_Complete dims the needle's panel in the same
// step that readies the bandage's.
void Bandage_Common_View::onTouchesBegan()
{
    if (picks(Needle_Panel))
        pickNeedle();
    if (picks(Bandage_Panel))
        pickBandage();
}

void Bandage_Common_View::onTouchesMoved()
{
    if (Tool_Drag_Flags.needle)
        dragNeedle();
    if (Tool_Drag_Flags.bandage)
        dragBandage();
    logLine("POSX*%3.f,POSY*%3.f", Touch_Point.x, Touch_Point.y);
}

void Bandage_Common_View::onTouchesEnded()
{
    if (Tool_Drag_Flags.needle)
        releaseNeedle();
    if (Tool_Drag_Flags.bandage)
        releaseBandage();
}

bool Bandage_Common_View::picks(const Sprite& panel) const
{
    return touches(panel) && panel.opacity() == Tool_Ready_Opacity;
}

void Bandage_Common_View::emptyHand()
{
    Tool_Drag_Flags = {};
    Menu_Panel->EnableSettingPanel();
    Hint_Layer->HideRoundHint();
}

// The needle.

std::size_t Bandage_Common_View::stitchesMade() const
{
    const int Stitch_Counter = Closed_Wound->opacity(); // one less with each stitch
    // An opacity of 253 means two stitches. No other code here may fade the closed wound, or the
    // count and the table rows taken from it would be wrong.
    return static_cast<std::size_t>(255 - Stitch_Counter);
}

void Bandage_Common_View::pulseNeedle()
{
    Needle_Panel->run(pulse());
    Needle->run(pulse());
}

void Bandage_Common_View::pickNeedle()
{
    audio().play(tapSound);
    Tool_Hint_Image->pop();
    // The count is a valid row here, because after the fourth stitch the needle's panel never
    // becomes ready again.
    Hint_Layer->RoundHint(Stitch_Table[stitchesMade()].ring);
    if (stitchesMade() > 0) {
        Needle_Panel->stopActions().setScale(1);
        Needle->stopActions().setScale(1);
    }
    pulseNeedle();
    Tool_Drag_Flags.needle = true;
}

void Bandage_Common_View::dragNeedle()
{
    Menu_Panel->DisableSettingPanel();
    // Running actions would pull the needle away from the finger, such as the slide home after an
    // earlier release.
    Tool_Stop();
    Needle->placeAt(Touch_Point + aboveFinger);
    for (std::size_t number = 0; number < Stitch_Table.size(); ++number) {
        // Leaving the loop matters: sew arms the next stitch, and a needle long enough to meet
        // that target too would sew both in one move.
        if (Stitch_Armed[number] && Needle->bounds().meets(Stitch_Table[number].target))
            return sew(number);
    }
}

void Bandage_Common_View::sew(std::size_t number)
{
    const Stitch& stitch = Stitch_Table[number];
    // With the needle's flag cleared, lifting the finger no longer calls releaseNeedle, whose move
    // home would disturb the swing.
    emptyHand();
    audio().play("stitches.mp3");
    Needle_Panel->setOpacity(inUse);
    Needle->run(sequence(swingTo(0.2, {430, stitch.swingY}, -20), swingTo(0.5, {320, stitch.swingY}, 20),
                         swingTo(0.3, needleHome, 0)));
    // Counted now, not when the result shows, because Tool1_Complete finds its row from the count.
    // For the third stitch the opacity goes from 253 to 252, the count becomes 3, and row 2 is
    // used.
    Closed_Wound->setOpacity(Closed_Wound->opacity() - 1);
    after(stitch.completion, &Bandage_Common_View::Tool1_Complete);

    Stitch_Armed[number] = false;
    if (number + 1 < Stitch_Armed.size()) {
        Stitch_Armed[number + 1] = true;
    } else {
        Tool_Hint_Image->close();
        audio().play("i shall put on some bandage .mp3");
    }
}

void Bandage_Common_View::releaseNeedle()
{
    emptyHand();
    Tool_Hint_Image->hide().setScale(0);
    // Dragging stopped the pulse, so it has to be started again for the next try.
    pulseNeedle();
    Needle->run(moveTo(0.2, needleHome));
}

void Bandage_Common_View::Tool1_Complete()
{
    const Stitch& stitch = Stitch_Table[stitchesMade() - 1];
    Tool_Hint_Image->hide().setScale(0);
    Tool_Complete_Burst(*this, stitch.burst, 10);
    Open_Wound->hide();
    Closed_Wound->setPicture(stitch.wound).show();

    if (stitchesMade() < Stitch_Table.size()) {
        Needle_Panel->setOpacity(Tool_Ready_Opacity);
        pulseNeedle();
    } else {
        Needle_Panel->setOpacity(dimmed);
        Needle->setOpacity(dimmed);
        // This is the only place that makes the bandage ready; until then its panel is dimmed and
        // picks refuses it.
        Bandage_Panel->setOpacity(Tool_Ready_Opacity).run(pulse());
        after(0.5, &Bandage_Common_View::Tool_Stop);
    }
}

void Bandage_Common_View::Tool_Stop()
{
    Needle_Panel->stopActions();
    Needle->stopActions();
}

// The bandage.

void Bandage_Common_View::pickBandage()
{
    audio().play(tapSound);
    Tool_Hint_Image->pop("Bandage_Common_View_hint_2.png");
    Hint_Layer->RoundHint({370, 800});
    Bandage_Panel->stopActions().setScale(1);
    Tool_Drag_Flags.bandage = true;
}

void Bandage_Common_View::dragBandage()
{
    Menu_Panel->DisableSettingPanel();
    Bandage_Panel->hide().placeAt(Bandage_Roll->position()); // so that it slides home from there
    Bandage_Roll->show().placeAt(Touch_Point + aboveFinger);
    if (Bandage_Roll->bounds().meets(Bandage_Target))
        unroll();
}

void Bandage_Common_View::unroll()
{
    emptyHand();
    Bandage_Sound_Id = audio().play("bandage.mp3");
    Bandage_Panel->setOpacity(inUse);
    // The roll travels down for the same 1 s in which the strip grows, so the bandage seems to
    // come off the roll.
    Bandage_Roll->placeAt({355, 825}).run(moveTo(1.0, {355, 370}));
    Bandage_Strip->show().run(scaleTo(1.0, 0.7, 1.15));

    ParticleSystem& burst = addWaitingBurst(*this, 10).setScale(1.5);
    // The reference stays valid because the burst itself runs this action, so the call cannot come
    // after the burst is gone.
    const auto Bandage_Particle_Restart = [&burst] { fireBurst(burst, {375, 630}); };
    burst.run(sequence(wait(1.1), call(Bandage_Particle_Restart)));
    after(2.0, &Bandage_Common_View::Tool2_Complete);
}

void Bandage_Common_View::releaseBandage()
{
    emptyHand();
    Tool_Hint_Image->hide().setScale(0);
    Bandage_Roll->hide();
    // The panel was hidden during the drag and left where the roll had been, so it appears near
    // the finger and slides back.
    Bandage_Panel->show().run(moveTo(0.25, bandageHome)).run(pulse());
}

void Bandage_Common_View::Tool2_Complete()
{
    audio().stop(Bandage_Sound_Id);
    Tool_Hint_Image->close();
    Bandage_Panel->placeAt(bandageHome);
    const auto Show_Bandage_Panel = [this] { Bandage_Panel->show(); };
    // The roll goes home in 0.3 s and gives way to the panel while the 1 s cross-fade is already
    // running.
    Bandage_Roll->run(sequence(moveTo(0.3, bandageHome), vanish(), call(Show_Bandage_Panel)));
    director().replace(crossFade(1.0, Heart_Done::scene()));
}

} // namespace kelvara
