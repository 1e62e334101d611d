#pragma once
// The calling thread's own CPU time, for how long a frame's work takes: unlike the wall clock it
// does not grow when a busy machine leaves the thread waiting for a core.

#include <ctime>

namespace enginetest {

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace enginetest
