/*
 * Signal handlers set one process-wide flag, which callers poll and which stays set until reset.
 */
#include "engine/core/StopSignals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {
volatile std::sig_atomic_t g_stop = 0;
extern "C" void onStopSignal(int) {
    g_stop = 1;
}
} // namespace

void StopSignals::install() {
    // Zeroed flags leave out SA_RESTART, so a blocking read can return early with EINTR.
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool StopSignals::stopRequested() {
    return g_stop != 0;
}
void StopSignals::reset() {
    g_stop = 0;
}

} // namespace engine
