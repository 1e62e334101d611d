#include "ui/carousel/CarouselHooks.h"

#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"

#include <exception>

namespace {

Hook<bool(AvatarUnlockType part, std::string_view partId)> partUnlockedHook{
    "CarouselHooks.setPartUnlockedQuery"};
Hook<std::optional<std::string>()> exclusiveWeaponHook{"CarouselHooks.setFacebookExclusiveWeaponQuery"};
Hook<void(std::string_view returnUI)> facebookUIHook{"CarouselHooks.setFacebookUIPresenter"};

Hook<bool(AvatarUnlockType part, std::string_view partId)>& partUnlockedQuery() {
    return partUnlockedHook;
}
Hook<std::optional<std::string>()>& exclusiveWeaponQuery() {
    return exclusiveWeaponHook;
}
Hook<void(std::string_view returnUI)>& facebookUIPresenter() {
    return facebookUIHook;
}

} // namespace

void CarouselHooks::setPartUnlockedQuery(PartUnlockedQuery query) {
    partUnlockedQuery() = std::move(query);
}

bool CarouselHooks::avatarPartIsUnlocked(AvatarUnlockType part, std::string_view partId) {
    if (!partUnlockedQuery()) {
        TDebug::LogWarning("[HorizontalScrollSnapOption] No avatar ownership is wired; " +
                           std::string(avatarUnlockTypeName(part)) + " \"" + std::string(partId) +
                           "\" shows as locked.");
        return false;
    }
    try {
        return partUnlockedQuery()(part, partId);
    } catch (const std::exception& e) {
        TDebug::LogError("[HorizontalScrollSnapOption] Avatar ownership query failed for \"" +
                         std::string(partId) + "\": " + e.what());
    } catch (...) {
        TDebug::LogError("[HorizontalScrollSnapOption] Avatar ownership query failed for \"" +
                         std::string(partId) + "\".");
    }
    return false;
}

void CarouselHooks::setFacebookExclusiveWeaponQuery(ExclusiveWeaponQuery query) {
    exclusiveWeaponQuery() = std::move(query);
}

std::optional<std::string> CarouselHooks::facebookExclusiveWeaponId() {
    if (!exclusiveWeaponQuery()) {
        TDebug::LogWarning("[HorizontalScrollSnapOption] No Facebook-exclusive weapon is wired.");
        return std::nullopt;
    }
    try {
        return exclusiveWeaponQuery()();
    } catch (const std::exception& e) {
        TDebug::LogError(
            std::string("[HorizontalScrollSnapOption] Facebook-exclusive weapon query failed: ") + e.what());
    } catch (...) {
        TDebug::LogError("[HorizontalScrollSnapOption] Facebook-exclusive weapon query failed.");
    }
    return std::nullopt;
}

void CarouselHooks::setFacebookUIPresenter(FacebookUIPresenter presenter) {
    facebookUIPresenter() = std::move(presenter);
}

void CarouselHooks::showFacebookUI(std::string_view returnUI) {
    if (!facebookUIPresenter()) {
        TDebug::LogWarning(
            "[HorizontalScrollSnapOption] No Facebook screens are wired; cannot show them over " +
            std::string(returnUI) + ".");
        return;
    }
    try {
        facebookUIPresenter()(returnUI);
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[HorizontalScrollSnapOption] Showing the Facebook screens failed: ") +
                         e.what());
    } catch (...) {
        TDebug::LogError("[HorizontalScrollSnapOption] Showing the Facebook screens failed.");
    }
}

void CarouselHooks::reset() {
    partUnlockedQuery() = nullptr;
    exclusiveWeaponQuery() = nullptr;
    facebookUIPresenter() = nullptr;
}
