/*
 * Stacks the organ's layer over a bandage layer of scale 0, then swaps them: while the organ
 * shrinks away, the bandage layer jumps to 2.5 and settles at 1.
 */
#include "Classes/stages/OperationStage.h"

#include "Classes/stages/Bandage_Common_View.h"

namespace kelvara {

void OperationStage::buildLayers(int contentZ)
{
    Content_Layer = addLayer(contentZ);
    Bandage_Holder = addLayer(contentZ - 1).setScale(0);
    Bandage_Common_View::addTo(Bandage_Holder, 50);
}

void OperationStage::handOverToBandage()
{
    audio().play("time to stitch the scar precisly .mp3");
    Content_Layer->run(scaleTo(0.7, 0));
    Bandage_Holder->setScale(2.5).run(sequence(wait(0.4), scaleTo(0.7, 1)));
}

} // namespace kelvara
