#pragma once
// The avatar's parts live above progression; the game installs the real grants at boot. Until it
// does, a grant only logs, so a reward string naming a hat or a weapon still completes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Picture;
}

struct AvatarGrantHook {
    using Unlock = std::function<void(std::string_view partID, int count)>;
    using PictureFor = std::function<std::shared_ptr<engine::Picture>(std::string_view partID)>;

    Unlock unlockAvatarHat;
    Unlock unlockAvatarWeapon;
    PictureFor getHatSVG;
    PictureFor getWeaponSVG;

    static AvatarGrantHook& current();
    // An empty member keeps its logging default.
    static void install(AvatarGrantHook hook);
    static void reset();
};
