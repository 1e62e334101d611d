#pragma once
// What the sound controller asks of layers above it. Gameplay knows the worn weapon and the
// platform services know whether the device plays its own music; game/ installs both at boot.
// Until then the weapon id is empty and the device's music reads as silent.

#include "foundation/hooks/Hook.h"

#include <string>

struct SoundPlatformHooks {
    // The current avatar's weapon id (e.g. "weapon_sword_standard").
    Hook<std::string()> wornWeaponId{"SoundPlatformHooks.wornWeaponId"};
    // Whether other music of the device is playing, so that the game's music stays silent over it.
    Hook<bool()> otherMusicPlaying{"SoundPlatformHooks.otherMusicPlaying"};

    static SoundPlatformHooks& current();

    // The answers, a hook that throws logged and answered as a missing one.
    static std::string currentWeaponId();
    static bool isOtherMusicPlaying();

    // The answer of a platform without such a signal: logged, and always false.
    static bool defaultIsOtherMusicPlaying();
};
