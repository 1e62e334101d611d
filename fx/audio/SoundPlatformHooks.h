#pragma once
// What the sound controller asks of layers above it. Gameplay knows the worn weapon and the
// platform services know whether the device plays its own music; game/ installs both at boot.
// Until then the weapon id is empty and the device's music reads as silent.

#include <functional>
#include <string>

class SoundPlatformHooks {
public:
    using WeaponIdProvider = std::function<std::string()>;
    using MusicQuery = std::function<bool()>;

    // The current avatar's weapon id (e.g. "weapon_sword_standard").
    static void setCurrentWeaponIdProvider(WeaponIdProvider provider);
    static std::string currentWeaponId();

    // Whether other music of the device is playing, so that the game's music stays silent over it.
    static void setOtherMusicQuery(MusicQuery query);
    static bool isOtherMusicPlaying();

    // The answer of a platform without such a signal: logged, and always false.
    static bool defaultIsOtherMusicPlaying();

    static void reset();
};
