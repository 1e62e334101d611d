#include "progression/economy/AvatarGrantHook.h"

#include "foundation/log/TDebug.h"

namespace {

// Captures the word by value because the returned function outlives this call.
AvatarGrantHook::Unlock loggingUnlock(std::string what) {
    return [what](std::string_view id, int count) {
        TDebug::Log("[AvatarGrantHook] No avatar to unlock " + what + " " + std::string(id) + " x" +
                    std::to_string(count));
    };
}

std::shared_ptr<engine::Picture> noPicture(std::string_view) {
    return {};
}

std::optional<AvatarGrantHook::PartWon> noPart(int) {
    TDebug::Log("[AvatarGrantHook] No avatar to unlock a random part");
    return std::nullopt;
}

// At namespace scope, so the grants are listed (and seen missing) before the first reward.
AvatarGrantHook currentHook;

} // namespace

AvatarGrantHook::AvatarGrantHook()
    : unlockAvatarHat("AvatarGrantHook.unlockAvatarHat", loggingUnlock("hat")),
      unlockAvatarWeapon("AvatarGrantHook.unlockAvatarWeapon", loggingUnlock("weapon")),
      getHatSVG("AvatarGrantHook.getHatSVG", noPicture), getWeaponSVG("AvatarGrantHook.getWeaponSVG", noPicture),
      getAnySVG("AvatarGrantHook.getAnySVG", noPicture), unlockRandomPart("AvatarGrantHook.unlockRandomPart", noPart) {}

AvatarGrantHook& AvatarGrantHook::current() {
    return currentHook;
}

// Assigns all six functions, so nothing from an earlier install remains; a hook added to the
// struct needs its own line here.
void AvatarGrantHook::install(AvatarGrantHook hook) {
    AvatarGrantHook& target = current();
    target.unlockAvatarHat = hook.unlockAvatarHat.function();
    target.unlockAvatarWeapon = hook.unlockAvatarWeapon.function();
    target.getHatSVG = hook.getHatSVG.function();
    target.getWeaponSVG = hook.getWeaponSVG.function();
    target.getAnySVG = hook.getAnySVG.function();
    target.unlockRandomPart = hook.unlockRandomPart.function();
}

// Assigns into the same object, so references obtained from current() stay valid.
void AvatarGrantHook::reset() {
    current() = AvatarGrantHook();
}
