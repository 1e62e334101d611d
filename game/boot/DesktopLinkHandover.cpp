#include "game/boot/DesktopLinkHandover.h"

#include "engine/core/PlayerPrefs.h"
#include "services/deeplinks/DeepLinkController.h"

void DesktopLinkHandover::bootstrap(Completion completion) {
    if (!link.empty()) {
        engine::PlayerPrefs::setString(DeepLinkController::fallbackLinkKey, link);
        engine::PlayerPrefs::save();
        link.clear();
    }
    if (completion) completion();
}
