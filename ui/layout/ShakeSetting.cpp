/*
 * Each call goes to its own hook when that is set and to the stored integer otherwise, so both
 * hooks must work on the same switch for a toggle to show in the next read.
 */
#include "ui/layout/ShakeSetting.h"

#include "engine/core/PlayerPrefs.h"

namespace {

ShakeSettingHooks shakeHooks;

// Only 1 counts as on: a stored 2 reads as off, and the next toggle writes 1.
bool storedIsOn() {
    return engine::PlayerPrefs::getInt(ShakeSetting::kPreferenceKey, 1) == 1;
}

} // namespace

ShakeSettingHooks& ShakeSettingHooks::current() {
    return shakeHooks;
}

bool ShakeSetting::isShakeOn() {
    const auto& hooks = ShakeSettingHooks::current();
    return hooks.isShakeOn ? hooks.isShakeOn() : storedIsOn();
}

void ShakeSetting::toggleShake() {
    const auto& hooks = ShakeSettingHooks::current();
    if (hooks.toggleShake) {
        hooks.toggleShake();
        return;
    }
    engine::PlayerPrefs::setInt(kPreferenceKey, storedIsOn() ? 0 : 1);
}
