#include "fx/audio/SoundPlatformHooks.h"

#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"

namespace {

Hook<std::string()> weaponProviderHook{"SoundPlatformHooks.setCurrentWeaponIdProvider"};

Hook<std::string()>& weaponProvider() {
    return weaponProviderHook;
}

SoundPlatformHooks::MusicQuery& musicQuery() {
    static SoundPlatformHooks::MusicQuery query;
    return query;
}

} // namespace

void SoundPlatformHooks::setCurrentWeaponIdProvider(WeaponIdProvider provider) {
    weaponProvider() = std::move(provider);
}

std::string SoundPlatformHooks::currentWeaponId() {
    if (!weaponProvider()) return {};
    try {
        return weaponProvider()();
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[SoundController] Weapon id lookup failed: ") + e.what());
        return {};
    }
}

void SoundPlatformHooks::setOtherMusicQuery(MusicQuery query) {
    musicQuery() = std::move(query);
}

bool SoundPlatformHooks::isOtherMusicPlaying() {
    if (!musicQuery()) return defaultIsOtherMusicPlaying();
    try {
        return musicQuery()();
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[SoundController] Device music query failed: ") + e.what());
        return false;
    }
}

bool SoundPlatformHooks::defaultIsOtherMusicPlaying() {
    constexpr bool playing = false;
    TDebug::LogBlue(std::string("[TiOSUtilities] isIosMusicPlaying: ") + (playing ? "true" : "false"));
    return playing;
}

void SoundPlatformHooks::reset() {
    weaponProvider() = nullptr;
    musicQuery() = nullptr;
}
