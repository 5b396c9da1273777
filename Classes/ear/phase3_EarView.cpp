/*
 * Builds the treatment scene and leads each tool through the same cycle. arm() makes a panel
 * ready, pick() swaps it for the picture in the hand, and each movement places that picture and
 * its probe before the probe is tested. Letting go early ends in putBack(), and the tool can be
 * taken again. Finished work ends in finish() and putAway(), and a timer then calls
 * tool_hintAction() to arm the next tool or leave the scene. The member tool selects the row of
 * earTools, the panel and the picture in the hand, so it may change only between two cycles.
 */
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
constexpr double markerScale = 0.2;
// Reached when the spray is put away: its index 4, plus 2.
constexpr int lastStep = 6;

constexpr int behindBackdrop = -200;
constexpr int overEar = 5;
constexpr int overRings = 30;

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

// Turns there and back by the same angle, so the sprite does not drift away from its first
// rotation.
Action sway(Seconds each, Degrees angle)
{
    return forever(rotateBy(each, angle), rotateBy(each, -angle));
}

Sprite& addCaughtGerm(Node& holder, std::string_view file, Placing placing, Degrees wiggle)
{
    return addTurned(holder, file, placing).setScale(germScale).hide().run(sway(1.0, wiggle));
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
    buildPanels();
    buildGerms();
    buildSpots();
    Fluid = addSprite("EarView_water_1.png", {456, 501});
    buildToolsInHand();
    buildTray();
    Tool_Hint_Image = add<InstructionPicture>(earTools[water].instruction, 50);
    arm(water);

    // By itself this call arms nothing, since Ear_Step stays 0 until the water is put away.
    after(1.0, &phase3_EarView::tool_hintAction);
    run(sequence(wait(1.2), SoundAction::create("i can see whats wrong here .mp3", 3.0)));
}

void phase3_EarView::buildPanels()
{
    addShelf(*this, 1);
    // The rows of earTools, the two tables of sprites and the Tool enum share one order; a tool
    // moved in one of them has to move in the others.
    for (std::size_t k = 0; const EarTool& each : earTools)
        *panels[k++] =
            addTurned(*this, each.panel, {each.home, each.rotation}).setScale(each.scale).setZ(1).setOpacity(dimmed);
}

void phase3_EarView::buildGerms()
{
    for (std::size_t k = 0; k < Germs.size(); ++k) {
        const GermKind& kind = germKinds[k];
        Germs[k] = addTurned(*this, kind.picture, kind.start).setScale(germScale).setZ(overEar);
        // A child of the germ, so the ring goes along with the crawl, and its place counts from
        // the germ and not from the scene.
        Germ_Rings[k] = Germs[k]->addSprite("Indication.png", kind.ringPlace).hide();
        Germ_Rings[k]->run(forever(scaleTo(0.5, 0.3), wait(0.01), scaleTo(0.5, 0.8), wait(0.01)));
    }
    Germs[0]->run(forever(moveTo(1.0, {376, 659}), moveTo(1.0, {414, 734}), moveTo(1.0, {346, 788})));
    Germs[1]->run(forever(moveTo(1.0, {218, 709}), moveTo(1.0, {195, 538})));
}

void phase3_EarView::buildSpots()
{
    for (std::size_t k = 0; k < Cuts.size(); ++k) {
        // Wider turns get more time in proportion: 100 degrees in 8 s, 200 in 16 s and 300 in 24
        // s, so the three specks turn equally fast.
        const auto sweep = static_cast<double>(k + 1);
        Dust[k] = addTurned(*this, "EarView_Dust.png", specks[k]).run(sway(8 * sweep, 100 * sweep));
        Cuts[k] = addTurned(*this, "EarView_Cut.png", cuts[k]).run(throb(0.9, 1));
        Cream_Smears[k] =
            addTurned(*this, "StomachOperation_keyView_Spread_Tube 2.png", {cuts[k].place, smearRotations[k]});
        Cream_Smears[k]->setScale(0).hide();
        // Three markers serve two pimples at first; the third waits at the default place until
        // arm() puts all of them on the cuts.
        Target_Markers[k] = addHitBox(*this, {}, markerScale, behindBackdrop);
    }
    Cuts[1]->setScale(0.8);
    for (std::size_t k = 0; k < Pimples.size(); ++k) {
        Pimples[k] = addTurned(*this, "EarView_pimple.png", pimples[k]).run(throb(0.9, 0.9));
        Target_Markers[k]->placeAt(pimples[k].place);
    }
}

void phase3_EarView::buildToolsInHand()
{
    for (std::size_t k = 0; const EarTool& each : earTools)
        *toolsInHand[k++] = addSprite(each.inHand, each.home, overEar).hide();
    Tool_Probe = addHitBox(*this, earCentre, markerScale, behindBackdrop);
    Laser_In_Hand->addSprite("phase4_laserlight2.png", {185, 935}, 5);
    Tweezer_Upper = Tweezer_In_Hand->addSprite(openUpperArm, Tweezer_In_Hand->size().centre(), 5);
    // As children of the tweezers, the held germs follow the hand with no code of their own. The
    // tray carries its germs in the same way.
    for (std::size_t k = 0; const GermKind& kind : germKinds)
        Held_Germs[k++] = addCaughtGerm(Tweezer_In_Hand, kind.picture, {{25, 50}, 0}, kind.wiggle);
}

void phase3_EarView::buildTray()
{
    Tray = addSprite("StomachOperation_keyView_Tray.png", trayParked, overEar).setFlippedX().setAnchor({0, 0.5});
    for (std::size_t k = 0; const GermKind& kind : germKinds)
        Tray_Germs[k++] = addCaughtGerm(Tray, kind.picture, {kind.trayPlace, kind.start.rotation}, -kind.wiggle);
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
    // Comes before treat(), which tests the probe where this puts it.
    followFinger();
    treat();
}

void phase3_EarView::onTouchesEnded()
{
    logTouch();
    // Once the work is done the state is no longer inHand, and lifting the finger leaves the tool
    // to putAway().
    if (Tool_State == ToolState::inHand)
        putBack();
}

// The life of a tool

phase3_EarView::Spots phase3_EarView::spots()
{
    // The spans refer to the member arrays, so writes through them stay. For the water and the
    // tweezers they are empty: loops over them do nothing, but allSpotsDone() would be true at
    // once.
    switch (tool) {
    case laser: return {Pimples, Pimple_Done};
    case cream: return {Cuts, Cut_Done};
    case spray: return {Dust, Dust_Done};
    default: return {};
    }
}

void phase3_EarView::arm(Tool next)
{
    // Set first, because panel() and traits() look the tool up.
    tool = next;
    Tool_State = ToolState::ready;
    panel().setOpacity(255).run(Tool_Pulse(traits().scale - 0.1, traits().scale));
    // Until now the markers stood on the pimples; reaches() needs them on the cuts.
    if (tool == cream) {
        for (std::size_t k = 0; k < Cuts.size(); ++k)
            Target_Markers[k]->placeAt(Cuts[k]->position());
    }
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
    inHand().show().setZ(overRings);
    showMarks();
    // The pulse has just been stopped, perhaps halfway, so the panel gets its full size back
    // before it is shown again.
    if (tool == water)
        Water_Panel->setScale(1);
    if (traits().hum)
        Laser_Loop_Id = audio().loop(traits().hum);
    // Without this the picture would stay at the shelf until the first movement.
    if (traits().leapsToFinger)
        followFinger();
}

void phase3_EarView::followFinger()
{
    // With the water and a finger at (100, 200), the picture goes to (130, 275) and the probe to
    // (250, 300). The ceiling holds back the picture alone; the probe keeps following the finger,
    // so the laser still reaches high spots.
    const Point held = Touch_Point + traits().handOffset;
    inHand().placeAt({held.x, std::min(held.y, traits().highest)});
    Tool_Probe->placeAt(Touch_Point + traits().probeOffset).setScale(traits().probeScale);
}

void phase3_EarView::putBack()
{
    Tool_State = ToolState::ready;
    Tool_Hint_Image->close();
    fallSilent();
    // A germ still in the grip goes back to crawling; those in the tray stay there.
    if (tool == tweezers)
        releaseGerm();
    panel().show();
    inHand().hide().setZ(overEar).placeAt(traits().home);
    hideMarks();
}

void phase3_EarView::showMarks()
{
    if (tool == water)
        Hint_Layers[0]->RoundHint({455, 465});
    // Only untreated spots are marked, so a tool that is taken again shows what is left to do.
    const auto [sprites, done] = spots();
    for (std::size_t k = 0; k < sprites.size(); ++k) {
        if (!done[k])
            Hint_Layers[k]->RoundHint(sprites[k]->position());
    }
    if (tool == tweezers) {
        for (std::size_t k = 0; k < Germs.size(); ++k)
            Germ_Rings[k]->setVisible(Germ_State[k] == GermState::crawling);
    }
}

void phase3_EarView::hideMarks()
{
    for (HintAnimation& layer : Hint_Layers)
        layer.HideRoundHint();
    for (Sprite& ring : Germ_Rings)
        ring.hide();
}

void phase3_EarView::fallSilent()
{
    // Asked first, since the other tools start no loop and the id would be 0 or left over from the
    // laser.
    if (traits().hum)
        audio().stop(Laser_Loop_Id);
}

void phase3_EarView::finish()
{
    // From here on touches neither move the tool nor put it back. The pause counts from this
    // moment and has to outlast the stay at the ear: for the laser and the spray, 1.0 + 0.1 s
    // against 2.0 s.
    Tool_State = ToolState::done;
    fallSilent();
    // A restart, for a child who drains the ear in the first second, while the creation's timer is still pending.
    restartAfter(traits().pause, &phase3_EarView::tool_hintAction);
}

void phase3_EarView::putAway()
{
    const EarTool& spent = traits();
    Particle_Layers[0]->ResetParticle(false, spent.burstPlace, spent.burstDelay);
    panel().setOpacity(dimmed);
    // The panel has been hidden since the pick. It returns just as the picture leaves the ear, so
    // the tool is not seen twice.
    if (spent.lingers > 0) {
        inHand().run(sequence(wait(spent.lingers), moveTo(0.1, spent.parking)));
        panel().run(sequence(wait(spent.lingers), appear()));
    } else {
        inHand().placeAt(spent.parking);
        panel().show();
    }
    // The water, index 0, gives 2, and the laser, index 1, gives 3. Any value above 0 lets
    // tool_hintAction() go on.
    Ear_Step = static_cast<int>(tool) + 2;
}

void phase3_EarView::tool_hintAction()
{
    // Tested first, so the cast below never goes past the spray.
    if (Ear_Step == lastStep) {
        after(4.0, &phase3_EarView::level_redirect);
        after(2.3, &phase3_EarView::phase_complete);
    } else if (Ear_Step > 0) {
        arm(static_cast<Tool>(tool + 1));
    }
}

// A second line for the tweezers, 1.3 s after their first one starts.
void phase3_EarView::laser_vocal()
{
    audio().play("aww need to kill them .mp3");
}

void phase3_EarView::phase_complete()
{
    director().replace(crossFade(1.0, Heart_Done::scene()));
}

} // namespace kelvara
