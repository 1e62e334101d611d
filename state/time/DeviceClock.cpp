/*
 * Answers clock reads from the platform, or from two stored values while the manual flag is set.
 */
#include "state/time/DeviceClock.h"

#include "platform/time/SystemClock.h"

#include <atomic>

namespace {
std::atomic<bool> g_manual{false};
std::atomic<int64_t> g_utc{0};
std::atomic<int64_t> g_uptime{0};
} // namespace

int64_t DeviceClock::utcNowMillis() {
    return g_manual ? g_utc.load() : platform::utcNowMillis();
}

int64_t DeviceClock::uptimeMillis() {
    return g_manual ? g_uptime.load() : platform::uptimeMillis();
}

void DeviceClock::useManualClock(int64_t utcMillis, int64_t uptimeMillis) {
    g_utc = utcMillis;
    g_uptime = uptimeMillis;
    // Set last, so a thread that sees the flag also finds both values in place.
    g_manual = true;
}

void DeviceClock::advanceManualClock(int64_t millis) {
    // Equal steps keep CloudTime's correction for device-clock changes unchanged.
    g_utc += millis;
    g_uptime += millis;
}

void DeviceClock::setManualUtc(int64_t utcMillis) {
    g_utc = utcMillis;
}

void DeviceClock::useSystemClock() {
    g_manual = false;
}

bool DeviceClock::isManual() {
    return g_manual;
}
