#include "state/device/InternetReachability.h"

#include "foundation/downloads/DownloadHelper.h"
#include "foundation/log/TDebug.h"

#include <memory>

void InternetReachability::bootstrap(Completion complete) {
    // The probe calls exactly one of the two; the shared completion makes that hold for the boot
    // chain whatever happens.
    auto done = std::make_shared<Completion>(std::move(complete));
    DownloadHelper::checkInternetConnection(
        this,
        [done] {
            internetIsAvailable = true;
            TDebug::LogGreen("[InternetReachability] Network available");
            if (Completion c = std::exchange(*done, nullptr)) c();
        },
        [done] {
            internetIsAvailable = false;
            TDebug::LogGreen("[InternetReachability] Network unreachable");
            if (Completion c = std::exchange(*done, nullptr)) c();
        });
}
