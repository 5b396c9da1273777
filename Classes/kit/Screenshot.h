#pragma once

#include "engine/Node.h"

namespace kelvara {

/// Saves a picture of the node as "Image_Save.png" in the writable folder and, if that worked, offers to share it.
void shareScreenshot(engine::Node& subject);

} // namespace kelvara
