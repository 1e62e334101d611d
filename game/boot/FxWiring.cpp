// The hooks of fx/: what the sound controller asks of the hero and the device.
#include "game/boot/LayerWiring.h"
#include "game/boot/WiringQueries.h"

#include "fx/audio/SoundPlatformHooks.h"
#include "gameplay/avatar/AvatarController.h"
#include "services/ios/TiOSBridges.h"

void wireFxHooks() {
    // Attack sounds follow the weapon the hero holds.
    SoundPlatformHooks::current().wornWeaponId = [] {
        auto meta = wiringqueries::worn();
        return meta ? meta->WeaponId : std::string();
    };
    // The music holds back while another app's music plays (only iOS can say so).
    SoundPlatformHooks::current().otherMusicPlaying = [] { return TiOSUtilities::isIosMusicPlaying(); };
}
