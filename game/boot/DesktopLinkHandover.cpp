/*
 * Passes links to the deep-link reader through one preference key, first the starting link at
 * boot, then those from the inbox on each update.
 */
#include "game/boot/DesktopLinkHandover.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/log/TDebug.h"
#include "game/boot/LinkChannel.h"
#include "services/deeplinks/DeepLinkController.h"

void DesktopLinkHandover::bootstrap(Completion completion) {
    if (!link.empty()) {
        engine::PlayerPrefs::setString(DeepLinkController::fallbackLinkKey, link);
        engine::PlayerPrefs::save();
        // Cleared so that another bootstrap can't leave the same link again.
        link.clear();
    }
    booted_ = true;
    if (completion) completion();
}

void DesktopLinkHandover::update() {
    // Until the boot has read the store, a link waits in the inbox.
    linkchannel::Inbox* inbox = booted_ ? linkchannel::Inbox::active() : nullptr;
    if (inbox == nullptr) return;
    for (const std::string& arrived : inbox->take()) {
        TDebug::Log("[DesktopLinkHandover] A link was opened while the game runs");
        engine::PlayerPrefs::setString(DeepLinkController::fallbackLinkKey, arrived);
        engine::PlayerPrefs::save();
        // The key holds one link, so each is read before the next overwrites it; two arrivals mean
        // two reads.
        if (DeepLinkController* reader = getComponent<DeepLinkController>()) reader->appDidReturnFromPause();
    }
}
