#pragma once

namespace desktop {

/// Fresh pages of memory cost more than decoding the pictures that fill them. This lets each scene's pictures have
/// what the last scene's have left, and asks for large pages where the system has them.
void prepareHeapForPictures();

} // namespace desktop
