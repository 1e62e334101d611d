#pragma once
// What the carousel pages ask of layers above the UI: gameplay knows which avatar parts the
// player owns and which weapon is the Facebook-exclusive one; the platform services show the
// Facebook screens. game/ installs the three at boot. Until then every part reads as locked,
// there is no exclusive weapon and the Facebook request is only logged; each of these answers
// logs a line so a missing wiring shows up in the log.
//
// A hook that throws is logged and answered like a missing one.

#include "ui/carousel/AvatarUnlockType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CarouselHooks {
public:
    using PartUnlockedQuery = std::function<bool(AvatarUnlockType part, std::string_view partId)>;
    using ExclusiveWeaponQuery = std::function<std::optional<std::string>()>;
    using FacebookUIPresenter = std::function<void(std::string_view returnUI)>;

    // Whether the player owns that body, weapon or hat.
    static void setPartUnlockedQuery(PartUnlockedQuery query);
    static bool avatarPartIsUnlocked(AvatarUnlockType part, std::string_view partId);

    // The part id of the Facebook-exclusive weapon (its template's name), or none.
    static void setFacebookExclusiveWeaponQuery(ExclusiveWeaponQuery query);
    static std::optional<std::string> facebookExclusiveWeaponId();

    // Shows the Facebook screen (or its logged-out variant), returning to `returnUI` afterwards.
    static void setFacebookUIPresenter(FacebookUIPresenter presenter);
    static void showFacebookUI(std::string_view returnUI);

    // Forgets all three.
    static void reset();
};
