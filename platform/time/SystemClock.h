#pragma once
// The device's own clocks, read directly. Game code reads them through injectable fronts (the
// state layer's DeviceClock) so tests can move time.

#include <cstdint>

namespace platform {

// Milliseconds since 1970-01-01 00:00 UTC by the device's wall clock (which the user can change).
int64_t utcNowMillis();
// Milliseconds since the system started, monotonic, counting suspended time; never wraps.
int64_t uptimeMillis();

} // namespace platform
