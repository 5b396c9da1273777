#include "Classes/ear/phase3_EarView.h"

#include "Classes/ear/HitBox.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/stages/Heart_Done.h"
#include "engine/Transition.h"

#include <algorithm>

namespace kelvara {
namespace {

constexpr Point earCentre{409, 546};
constexpr double germScale = 0.7;
constexpr int lastStep = 6;

/// The laser's picture is mostly lead; any higher, and the lead's end would show.
constexpr double laserCeiling = 580 - 4.6 * layoutUnit;

struct Placing {
    Point place;
    Degrees rotation;
};

constexpr std::array<Placing, 2> pimples{{{{374, 800}, 20}, {{366, 589}, 110}}};
constexpr std::array<Placing, 3> specks{{{{251, 493}, -20}, {{306, 706}, 35}, {{468, 788}, 255}}};
constexpr std::array<Placing, 3> cuts{{{{264, 799}, -10}, {{245, 615}, -54}, {{318, 388}, 260}}};
constexpr std::array<Degrees, 3> smearRotations{24, -30, 294};

struct GermKind {
    const char* picture;
    Placing start;
    Point ringPlace;
    Point trayPlace;
    Degrees wiggle;
};

constexpr std::array germKinds{GermKind{"EarView_kida.png", {{414, 734}, 15}, {50, 30}, {190, 120}, 180},
                               GermKind{"EarView_kida_1.png", {{195, 538}, -15}, {40, 30}, {230, 180}, -180}};

Sprite& addTurned(Node& parent, std::string_view file, Placing placing)
{
    return parent.addSprite(file, placing.place).setRotation(placing.rotation);
}

Action throb(double x, double y)
{
    return forever(ease(slowElasticIn, scaleTo(1.0, x, y)), ease(slowElasticIn, scaleTo(1.0, 1)));
}

Action sway(Seconds each, Degrees angle)
{
    return forever(rotateBy(each, angle), rotateBy(each, -angle));
}

} // namespace

void phase3_EarView::init()
{
    GoogleAnalytics::sendScreen("Kelvara : phase3_EarView");
    useTallLayout();
    for (Ref<HintAnimation>& layer : Hint_Layers)
        layer = HintAnimation::addTo(*this, 25);
    for (Ref<ParticleSetup>& layer : Particle_Layers)
        layer = ParticleSetup::addTo(*this, 1000);

    addBackdrop(*this, "ear_view_1st_phase_bg.png");
    addSprite("EarView_Ear.png", earCentre);
    buildTools();
    buildSpots();
    buildGerms();
    Fluid = addSprite("EarView_water_1.png", {456, 501});
    arm(water);

    after(1.0, &phase3_EarView::tool_hintAction);
    run(sequence(wait(1.2), SoundAction::create("i can see whats wrong here .mp3", 3.0)));
}

void phase3_EarView::buildTools()
{
    addShelf(*this, 1);
    for (std::size_t k = 0; const EarTool& each : earTools) {
        Tool_Panel[k] =
            addSprite(each.panel, each.home, 1).setRotation(each.rotation).setScale(each.scale).setOpacity(dimmed);
        In_Hand[k++] = addSprite(each.inHand, each.home, 30).hide();
    }
    In_Hand[laser]->addSprite("phase4_laserlight2.png", {185, 935}, 5);
    Tweezer_Upper = In_Hand[tweezers]->addSprite(openUpperArm, In_Hand[tweezers]->size().centre(), 5);
    Tool_Probe = addHitBox(*this, earCentre, 0.2);
    Tool_Hint_Image = add<InstructionPicture>(earTools[water].instruction, 50);
}

void phase3_EarView::buildSpots()
{
    for (std::size_t k = 0; k < Cuts.size(); ++k) {
        const auto sweep = static_cast<double>(k + 1);
        Dust[k].sprite = addTurned(*this, "EarView_Dust.png", specks[k]).run(sway(8 * sweep, 100 * sweep));
        Cuts[k].sprite = addTurned(*this, "EarView_Cut.png", cuts[k]).run(throb(0.9, 1));
        Cream_Smears[k] = addSprite("StomachOperation_keyView_Spread_Tube 2.png", cuts[k].place)
                              .setRotation(smearRotations[k])
                              .setScale(0)
                              .hide();
        Target_Markers[k] = addHitBox(*this, {}, 0.2);
    }
    Cuts[1].sprite->setScale(0.8);
    for (std::size_t k = 0; k < Pimples.size(); ++k)
        Pimples[k].sprite = addTurned(*this, "EarView_pimple.png", pimples[k]).run(throb(0.9, 0.9));
}

void phase3_EarView::buildGerms()
{
    Tray = addSprite("StomachOperation_keyView_Tray.png", trayParked, 6).setFlippedX().setAnchor({0, 0.5});
    for (std::size_t k = 0; const GermKind& kind : germKinds) {
        Germ& germ = Germs[k++];
        germ.crawling = addTurned(*this, kind.picture, kind.start).setScale(germScale).setZ(5);
        germ.ring = germ.crawling->addSprite("Indication.png", kind.ringPlace).hide();
        germ.ring->run(forever(scaleTo(0.5, 0.3), wait(0.01), scaleTo(0.5, 0.8), wait(0.01)));
        germ.held = In_Hand[tweezers]->addSprite(kind.picture, {25, 50});
        germ.held->setScale(germScale).hide().run(sway(1.0, kind.wiggle));
        germ.inTray = addTurned(Tray, kind.picture, {kind.trayPlace, kind.start.rotation});
        germ.inTray->setScale(germScale).hide().run(sway(1.0, -kind.wiggle));
    }
    Germs[0].crawling->run(forever(moveTo(1.0, {376, 659}), moveTo(1.0, {414, 734}), moveTo(1.0, {346, 788})));
    Germs[1].crawling->run(forever(moveTo(1.0, {218, 709}), moveTo(1.0, {195, 538})));
}

// Touches

void phase3_EarView::onTouchesBegan()
{
    if (Tool_State == ToolState::ready && touches(panel()))
        pick();
}

void phase3_EarView::onTouchesMoved()
{
    if (Tool_State != ToolState::inHand)
        return;
    followFinger();
    treat();
}

void phase3_EarView::onTouchesEnded()
{
    logTouch();
    if (Tool_State == ToolState::inHand)
        putBack();
}

// The life of a tool

std::span<phase3_EarView::Spot> phase3_EarView::spots()
{
    switch (tool) {
    case laser: return Pimples;
    case cream: return Cuts;
    case spray: return Dust;
    default: return {};
    }
}

void phase3_EarView::arm(Tool next)
{
    tool = next;
    Tool_State = ToolState::ready;
    panel().setOpacity(255).run(Tool_Pulse(traits().scale - 0.1, traits().scale));
    for (std::size_t k = 0; const Spot& spot : spots())
        Target_Markers[k++]->placeAt(spot.sprite->position());
    if (traits().line)
        audio().play(traits().line);
    if (tool == tweezers)
        after(1.3, &phase3_EarView::laser_vocal);
}

void phase3_EarView::pick()
{
    Tool_State = ToolState::inHand;
    Tool_Hint_Image->pop(traits().instruction);
    audio().play(tapSound);
    panel().stopActions().hide();
    inHand().show();
    showMarks();
    if (tool == water)
        panel().setScale(1);
    if (tool == laser) {
        Laser_Loop_Id = audio().loop("laser (2).mp3");
        followFinger();
    }
}

void phase3_EarView::followFinger()
{
    Point held = Touch_Point + traits().handOffset;
    if (tool == laser)
        held.y = std::min(held.y, laserCeiling);
    inHand().placeAt(held);
    Tool_Probe->placeAt(Touch_Point + traits().probeOffset).setScale(traits().probeScale);
}

void phase3_EarView::putBack()
{
    Tool_State = ToolState::ready;
    Tool_Hint_Image->close();
    if (tool == laser)
        audio().stop(Laser_Loop_Id);
    if (tool == tweezers)
        releaseGerm();
    panel().show();
    inHand().hide().placeAt(traits().home);
    hideMarks();
}

void phase3_EarView::showMarks()
{
    if (tool == water)
        Hint_Layers[0]->RoundHint({455, 465});
    for (std::size_t k = 0; k < spots().size(); ++k) {
        if (!spots()[k].done)
            Hint_Layers[k]->RoundHint(spots()[k].sprite->position());
    }
    for (Germ& germ : Germs)
        germ.ring->setVisible(tool == tweezers);
}

void phase3_EarView::hideMarks()
{
    for (HintAnimation& layer : Hint_Layers)
        layer.HideRoundHint();
    for (Germ& germ : Germs)
        germ.ring->hide();
}

void phase3_EarView::finish()
{
    Tool_State = ToolState::done;
    // A restart, for a child who drains the ear in the first second, while the creation's timer is still pending.
    restartAfter(traits().pause, &phase3_EarView::tool_hintAction);
}

void phase3_EarView::putAway()
{
    Particle_Layers[0]->ResetParticle(false, traits().burstPlace, traits().burstDelay);
    inHand().run(sequence(wait(traits().lingers), vanish()));
    panel().setOpacity(dimmed).run(sequence(wait(traits().lingers), appear()));
    Ear_Step = static_cast<int>(tool) + 2;
}

void phase3_EarView::tool_hintAction()
{
    if (Ear_Step == lastStep) {
        after(4.0, &phase3_EarView::level_redirect);
        after(2.3, &phase3_EarView::phase_complete);
    } else if (Ear_Step > 0) {
        arm(static_cast<Tool>(tool + 1));
    }
}

void phase3_EarView::laser_vocal()
{
    audio().play("aww need to kill them .mp3");
}

void phase3_EarView::phase_complete()
{
    director().replace(crossFade(1.0, Heart_Done::scene()));
}

} // namespace kelvara
