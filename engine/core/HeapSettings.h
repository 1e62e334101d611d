#pragma once
// Keeps freed heap memory in the process between frames. glibc hands the top of the heap back to
// the kernel whenever a free leaves more than its trim threshold (128 KB) unused, and serves big
// blocks by mmap; a frame that allocates and frees a few megabytes (the window's GL driver does,
// every present) then page-faults all of it in again next frame, which costs more than drawing.

namespace engine {

// Call once, early, before the frame loop starts; later calls do nothing. A no-op where the C
// library is not glibc.
void keepHeapBetweenFrames();

} // namespace engine
