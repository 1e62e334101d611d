#pragma once
// The device's wall clock (UTC) and its uptime counter, as the game reads them. Tests switch to a
// manual clock and move it; the manual clock is atomic, so the network-time thread may read it.

#include "foundation/helpers/DateTime.h"

#include <cstdint>

class DeviceClock {
public:
    static int64_t utcNowMillis();
    static DateTime utcNow() { return DateTime::fromUnixMillis(utcNowMillis()); }
    // Monotonic milliseconds since the system started.
    static int64_t uptimeMillis();

    static void useManualClock(int64_t utcMillis, int64_t uptimeMillis);
    // Moves both clocks on, as time passing does.
    static void advanceManualClock(int64_t millis);
    // Moves only the wall clock, as a user changing the device's time does.
    static void setManualUtc(int64_t utcMillis);
    static void useSystemClock();
    static bool isManual();
};
