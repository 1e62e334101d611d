/*
 * Answers the sound controller's questions through hooks kept in one shared instance. Both queries
 * take the same path: a hook that is not set gives the default answer, and a std::exception from a
 * hook is logged here and does not reach the caller.
 */
#include "fx/audio/SoundPlatformHooks.h"

#include "foundation/log/TDebug.h"

namespace {
SoundPlatformHooks soundPlatformHooks;
} // namespace

SoundPlatformHooks& SoundPlatformHooks::current() {
    return soundPlatformHooks;
}

std::string SoundPlatformHooks::currentWeaponId() {
    const auto& provider = current().wornWeaponId;
    if (!provider) return {};
    try {
        return provider();
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[SoundController] Weapon id lookup failed: ") + e.what());
        return {};
    }
}

bool SoundPlatformHooks::isOtherMusicPlaying() {
    const auto& query = current().otherMusicPlaying;
    if (!query) return defaultIsOtherMusicPlaying();
    try {
        return query();
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[SoundController] Device music query failed: ") + e.what());
        // Answers directly instead of through defaultIsOtherMusicPlaying(), so a failure logs only
        // its error.
        return false;
    }
}

bool SoundPlatformHooks::defaultIsOtherMusicPlaying() {
    constexpr bool playing = false;
    TDebug::LogBlue(std::string("[TiOSUtilities] isIosMusicPlaying: ") + (playing ? "true" : "false"));
    return playing;
}
