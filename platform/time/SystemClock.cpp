/*
 * Reads the system's wall clock and its time since boot as whole milliseconds.
 */
#include "platform/time/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t utcNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t uptimeMillis() {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    // On Linux the monotonic clock stands still during suspend, so it is only the fallback.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
#endif
        clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace platform
