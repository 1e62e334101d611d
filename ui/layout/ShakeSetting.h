#pragma once
// The persisted camera-shake switch as the settings UI sees it. The camera shake itself lives
// above the UI; until the game hands over its own pair of calls, the switch is read and flipped
// in the preference store directly, under the key the camera shake uses (1 when absent: on).

#include "foundation/hooks/Hook.h"

struct ShakeSettingHooks {
    Hook<bool()> isShakeOn{"ShakeSettingHooks.isShakeOn", HookKind::optional};
    Hook<void()> toggleShake{"ShakeSettingHooks.toggleShake", HookKind::optional};

    static ShakeSettingHooks& current();
};

class ShakeSetting {
public:
    static constexpr const char* kPreferenceKey = "TGG_shake_is_on";

    static bool isShakeOn();
    static void toggleShake();
};
