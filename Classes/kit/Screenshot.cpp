/*
 * Empties the picture cache, saves the node and opens the share sheet only once the file is
 * written; a failed save is logged and ends there.
 */
#include "Classes/kit/Screenshot.h"

#include "Classes/shell/demoClass.h"
#include "engine/Engine.h"

namespace kelvara {

using namespace engine;

void shareScreenshot(Node& subject)
{
    assets().emptyPictureCache();
    const std::filesystem::path file = platform().data / "Image_Save.png";
    if (!director().savePicture(subject, file)) {
        logLine("Could not save %s", file.c_str());
        return;
    }
    logLine("Image Captured Successfully");
    demoClass::Open_Share_Sheet();
}

} // namespace kelvara
