/*
 * Passes the carousel pages' questions to the installed hooks and turns every failure into a plain
 * answer. The three calls share one path: test the hook, log and fall back if it is empty,
 * otherwise call it inside a try block so that its exceptions do not reach the page.
 */
#include "ui/carousel/CarouselHooks.h"

#include "foundation/log/TDebug.h"

#include <exception>

namespace {
// The single set of hooks, reached from outside through current(), for installing as well as
// asking.
CarouselHooks carouselHooks;
} // namespace

CarouselHooks& CarouselHooks::current() {
    return carouselHooks;
}

// False can mean locked, not wired or failed; only the log tells them apart.
bool CarouselHooks::avatarPartIsUnlocked(AvatarUnlockType part, std::string_view partId) {
    if (!current().partUnlocked) {
        TDebug::LogWarning("[HorizontalScrollSnapOption] No avatar ownership is wired; " +
                           std::string(avatarUnlockTypeName(part)) + " \"" + std::string(partId) +
                           "\" shows as locked.");
        return false;
    }
    // Two handlers, because only standard exceptions carry a message to log. Both fall through to
    // the locked answer.
    try {
        return current().partUnlocked(part, partId);
    } catch (const std::exception& e) {
        TDebug::LogError("[HorizontalScrollSnapOption] Avatar ownership query failed for \"" +
                         std::string(partId) + "\": " + e.what());
    } catch (...) {
        TDebug::LogError("[HorizontalScrollSnapOption] Avatar ownership query failed for \"" +
                         std::string(partId) + "\".");
    }
    return false;
}

// An empty result also comes from a hook that reports no such weapon, and that case logs nothing.
std::optional<std::string> CarouselHooks::facebookExclusiveWeaponId() {
    if (!current().facebookExclusiveWeapon) {
        TDebug::LogWarning("[HorizontalScrollSnapOption] No Facebook-exclusive weapon is wired.");
        return std::nullopt;
    }
    try {
        return current().facebookExclusiveWeapon();
    } catch (const std::exception& e) {
        TDebug::LogError(
            std::string("[HorizontalScrollSnapOption] Facebook-exclusive weapon query failed: ") + e.what());
    } catch (...) {
        TDebug::LogError("[HorizontalScrollSnapOption] Facebook-exclusive weapon query failed.");
    }
    return std::nullopt;
}

// Nothing is returned, so the caller cannot tell whether a screen appeared.
void CarouselHooks::showFacebookUI(std::string_view returnUI) {
    if (!current().presentFacebookUI) {
        TDebug::LogWarning(
            "[HorizontalScrollSnapOption] No Facebook screens are wired; cannot show them over " +
            std::string(returnUI) + ".");
        return;
    }
    try {
        current().presentFacebookUI(returnUI);
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[HorizontalScrollSnapOption] Showing the Facebook screens failed: ") +
                         e.what());
    } catch (...) {
        TDebug::LogError("[HorizontalScrollSnapOption] Showing the Facebook screens failed.");
    }
}
