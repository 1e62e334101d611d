#include "ui/layout/ShakeSetting.h"

#include "engine/core/PlayerPrefs.h"

namespace {

struct Hooks {
    std::function<bool()> isShakeOn;
    std::function<void()> toggleShake;
};
Hooks& hooks() {
    static Hooks h;
    return h;
}

bool storedIsOn() {
    return engine::PlayerPrefs::getInt(ShakeSetting::kPreferenceKey, 1) == 1;
}

} // namespace

bool ShakeSetting::isShakeOn() {
    return hooks().isShakeOn ? hooks().isShakeOn() : storedIsOn();
}

void ShakeSetting::toggleShake() {
    if (hooks().toggleShake) {
        hooks().toggleShake();
        return;
    }
    engine::PlayerPrefs::setInt(kPreferenceKey, storedIsOn() ? 0 : 1);
}

void ShakeSetting::setHooks(std::function<bool()> isShakeOn, std::function<void()> toggleShake) {
    hooks() = {std::move(isShakeOn), std::move(toggleShake)};
}

void ShakeSetting::clearHooks() {
    hooks() = {};
}
