#include "services/ads/AdNetworkBooter.h"

#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "services/ads/AdNetworkController.h"

void AdNetworkBooter::bootstrapDidComplete(Completion completion) {
    TDebug::LogBlue("[AdNetworkBooter] Loading Ad Networks...");
    AdNetworkController::instance().bootstrap();
    // The boot does not wait for the ad network.
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}
