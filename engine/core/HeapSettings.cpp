#include "engine/core/HeapSettings.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepHeapBetweenFrames() {
#if defined(__GLIBC__)
    static const bool done = [] {
        // Sized well above a frame's peak (a few full-screen buffers of 540 x 960 to 1920 x 1080),
        // far below what the game holds in all, so the heap stops shrinking and growing each frame.
        constexpr int kTrimThreshold = 64 << 20;
        constexpr int kTopPad = 16 << 20;
        // Setting a threshold turns glibc's own mmap threshold tuning off: keep blocks up to this
        // size on the heap, where they are reused, instead of a fresh mapping per allocation.
        constexpr int kMmapThreshold = 32 << 20;
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
        mallopt(M_TOP_PAD, kTopPad);
        mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
        return true;
    }();
    (void)done;
#endif
}

} // namespace engine
