#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace desktop {

/// Lets each scene's pictures have the memory that the last scene's have left. By default the C library keeps a heap
/// for each decoding thread and hands large blocks back to the system, and fresh pages cost more than the decoding.
inline void reuseFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

} // namespace desktop
