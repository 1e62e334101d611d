#include "progression/economy/AvatarGrantHook.h"

#include "foundation/log/TDebug.h"

namespace {
AvatarGrantHook makeDefault() {
    AvatarGrantHook hook;
    hook.unlockAvatarHat = [](std::string_view id, int count) {
        TDebug::Log("[AvatarGrantHook] No avatar to unlock hat " + std::string(id) + " x" +
                    std::to_string(count));
    };
    hook.unlockAvatarWeapon = [](std::string_view id, int count) {
        TDebug::Log("[AvatarGrantHook] No avatar to unlock weapon " + std::string(id) + " x" +
                    std::to_string(count));
    };
    hook.getHatSVG = [](std::string_view) { return std::shared_ptr<engine::Picture>(); };
    hook.getWeaponSVG = [](std::string_view) { return std::shared_ptr<engine::Picture>(); };
    return hook;
}
} // namespace

AvatarGrantHook& AvatarGrantHook::current() {
    static AvatarGrantHook hook = makeDefault();
    return hook;
}

void AvatarGrantHook::install(AvatarGrantHook hook) {
    AvatarGrantHook fallback = makeDefault();
    AvatarGrantHook& target = current();
    target.unlockAvatarHat =
        hook.unlockAvatarHat ? std::move(hook.unlockAvatarHat) : fallback.unlockAvatarHat;
    target.unlockAvatarWeapon =
        hook.unlockAvatarWeapon ? std::move(hook.unlockAvatarWeapon) : fallback.unlockAvatarWeapon;
    target.getHatSVG = hook.getHatSVG ? std::move(hook.getHatSVG) : fallback.getHatSVG;
    target.getWeaponSVG = hook.getWeaponSVG ? std::move(hook.getWeaponSVG) : fallback.getWeaponSVG;
}

void AvatarGrantHook::reset() {
    current() = makeDefault();
}
