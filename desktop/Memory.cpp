#include "desktop/Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace desktop {

void prepareHeapForPictures()
{
#ifdef __GLIBC__
    constexpr int largePage = 2 << 20;
    constexpr int room = 128 << 20; // only addresses, until they are used

    // One heap for all threads, which keeps what is freed.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * room);

    void* heap = std::aligned_alloc(largePage, room);
    madvise(heap, room, MADV_HUGEPAGE);
    std::free(heap);
#endif
}

} // namespace desktop
