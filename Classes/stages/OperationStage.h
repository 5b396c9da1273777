#pragma once

#include "Classes/kit/ToolSteps.h"

namespace kelvara {

/// The work on one organ, inside the cutting stage. Each carries its own stitching and bandage stage, kept at scale 0
/// until the organ is mended.
class OperationStage : public SceneLayer {
protected:
    /// The bandage stage lies one z below the content.
    void buildLayers(int contentZ);
    /// The organ shrinks away, and the wound settles into view behind it.
    void handOverToBandage();

    Ref<Layer> Content_Layer;
    Ref<InstructionPicture> Tool_Hint_Image;

private:
    Ref<Layer> Bandage_Holder;
};

} // namespace kelvara
