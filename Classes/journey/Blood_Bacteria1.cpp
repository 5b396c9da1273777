/*
 * Runs a search in which the lens is steered over a liver until every damage spot has been passed.
 * Each lens step reaches onLensStep, which marks newly covered spots in Spot_Found and moves the
 * bar on. When all are marked, completeSearch fires the waiting burst and leaves the scene 1.2 s
 * later.
 */
#include "Classes/journey/Blood_Bacteria1.h"

#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"

namespace kelvara {
namespace {

// Nine spots bring the bar to 99, so the end of the search is read from Spot_Found and not from
// the bar.
constexpr int percentPerSpot = 11;

} // namespace

void Blood_Bacteria1::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Blood_Bacteria1");
    level_liver_comp = searchBegun;
    SettingPanel::addTo(*this, 500).DisableSettingPanel();
    buildLiver();
    buildProgressBar();
    buildNavigator({.centre = {663, 217}, .reach = 0.65, .knobScale = roundScale});
    Complete_Particle = addWaitingBurst(*this, 10);
}

void Blood_Bacteria1::buildLiver()
{
    addSprite("Blood_backgrounds_ipad.png", screenCentre);
    addSprite("phase4_Liver.png", {389, 459});
    for (const DamageSpot& spot : Damage_Spots)
        addSprite("phase4_Damage_01.png", spot.position).setScale(spot.scale);
}

void Blood_Bacteria1::buildProgressBar()
{
    constexpr Point place{384, 950};
    addSprite("phase4_progressbar_01.png", place, 100);
    Progress_Bar = add<ProgressBar>("phase4_progressbar_02.png").placeAt(place).setZ(100);
}

void Blood_Bacteria1::onTouchesEnded()
{
    logTouch();
    LensNavigator::onTouchesEnded();
}

void Blood_Bacteria1::onKnobTaken()
{
    audio().play("navigator button tap.mp3");
}

void Blood_Bacteria1::onLensStep(const Rect& before)
{
    // A spot counts when its centre lies in the box passed in, and one already found is skipped,
    // so it adds to the bar once.
    for (std::size_t spot = 0; spot < Damage_Spots.size(); ++spot) {
        if (!Spot_Found[spot] && before.contains(Damage_Spots.at(spot).position))
            countSpot(spot);
    }
    // Without the flag, further lens steps before the scene changes would start the ending again.
    if (Spot_Found.all() && !Spots_Complete)
        completeSearch();
}

void Blood_Bacteria1::countSpot(std::size_t spot)
{
    Spot_Found.set(spot);
    Progress_Value += percentPerSpot;
    Progress_Bar->run(progressTo(0.5, Progress_Value));
    sayOnce(Problem_Line_Said, "oh he has problem here .mp3");
}

void Blood_Bacteria1::completeSearch()
{
    level_liver_comp = searchComplete;
    Spots_Complete = true;
    Complete_Particle->restart().placeAt({385, 510});
    audio().play("tool.mp3");
    after(1.2, &Blood_Bacteria1::replace_scene);
}

} // namespace kelvara
