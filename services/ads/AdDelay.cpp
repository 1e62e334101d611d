/*
 * Runs a step after a real-time delay as a coroutine on AnimationHelper, or at once when no
 * active, enabled helper exists.
 */
#include "services/ads/AdDelay.h"

#include "engine/core/Routine.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"

namespace addelay {

namespace {

// Takes step by value so that the coroutine frame owns it across the wait.
engine::Routine waitThenRun(float seconds, std::function<void()> step) {
    co_await engine::WaitRealSeconds{seconds};
    step();
}

} // namespace

void afterRealSeconds(float seconds, std::function<void()> step) {
    if (!step) return;
    AnimationHelper* host = AnimationHelper::instanceIfPresent();
    if (host == nullptr || !host->isActiveAndEnabled()) {
        TDebug::LogWarning("[AdNetworkController] No AnimationHelper to wait on; going on at once");
        step();
        return;
    }
    host->startRoutine(waitThenRun(seconds, std::move(step)));
}

} // namespace addelay
