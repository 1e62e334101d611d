#pragma once
// The avatar grants and pictures the economy and the quest rewards use. The game installs the
// wardrobe's own at boot; until it does, a grant only logs and a picture is none (and the hooks
// are listed as missing), so a reward string naming a hat or a weapon still completes.

#include "foundation/hooks/Hook.h"
#include "ui/carousel/AvatarUnlockType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Picture;
}

struct AvatarGrantHook {
    using Unlock = std::function<void(std::string_view partID, int count)>;
    using PictureFor = std::function<std::shared_ptr<engine::Picture>(std::string_view partID)>;
    struct PartWon {
        AvatarUnlockType kind = AvatarUnlockType::Body;
        std::string id;
    };

    AvatarGrantHook();

    Hook<void(std::string_view partID, int count)> unlockAvatarHat;
    Hook<void(std::string_view partID, int count)> unlockAvatarWeapon;
    Hook<std::shared_ptr<engine::Picture>(std::string_view partID)> getHatSVG;
    Hook<std::shared_ptr<engine::Picture>(std::string_view partID)> getWeaponSVG;
    // The picture of a body, a weapon or a hat, whichever has the id.
    Hook<std::shared_ptr<engine::Picture>(std::string_view partID)> getAnySVG;
    // A random part won at the given level; none when nothing can be won.
    Hook<std::optional<PartWon>(int level)> unlockRandomPart;

    static AvatarGrantHook& current();
    // A member left uninstalled keeps its logging default.
    static void install(AvatarGrantHook hook);
    static void reset();
};
