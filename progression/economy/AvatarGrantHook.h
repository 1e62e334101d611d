#pragma once
// The avatar's parts live above progression; the game installs the real grants at boot. Until it
// does, a grant only logs (and the hooks are listed as missing), so a reward string naming a hat
// or a weapon still completes.

#include "foundation/hooks/Hook.h"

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

    AvatarGrantHook();

    Hook<void(std::string_view partID, int count)> unlockAvatarHat;
    Hook<void(std::string_view partID, int count)> unlockAvatarWeapon;
    Hook<std::shared_ptr<engine::Picture>(std::string_view partID)> getHatSVG;
    Hook<std::shared_ptr<engine::Picture>(std::string_view partID)> getWeaponSVG;

    static AvatarGrantHook& current();
    // A member left uninstalled keeps its logging default.
    static void install(AvatarGrantHook hook);
    static void reset();
};
