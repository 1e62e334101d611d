#pragma once
// What the carousel pages ask of layers above the UI: gameplay knows which avatar parts the
// player owns and which weapon is the Facebook-exclusive one; the platform services show the
// Facebook screens. game/ installs the three at boot. Until then every part reads as locked,
// there is no exclusive weapon and the Facebook request is only logged; each of these answers
// logs a line so a missing wiring shows up in the log.
//
// A hook that throws is logged and answered like a missing one.

#include "foundation/hooks/Hook.h"
#include "ui/carousel/AvatarUnlockType.h"

#include <optional>
#include <string>
#include <string_view>

struct CarouselHooks {
    // Whether the player owns that body, weapon or hat.
    Hook<bool(AvatarUnlockType part, std::string_view partId)> partUnlocked{"CarouselHooks.partUnlocked"};
    // The part id of the Facebook-exclusive weapon (its template's name), or none.
    Hook<std::optional<std::string>()> facebookExclusiveWeapon{"CarouselHooks.facebookExclusiveWeapon"};
    // Shows the Facebook screen (or its logged-out variant), returning to `returnUI` afterwards.
    Hook<void(std::string_view returnUI)> presentFacebookUI{"CarouselHooks.presentFacebookUI"};

    static CarouselHooks& current();

    // The answers the pages use, logged when the hook is missing or throws.
    static bool avatarPartIsUnlocked(AvatarUnlockType part, std::string_view partId);
    static std::optional<std::string> facebookExclusiveWeaponId();
    static void showFacebookUI(std::string_view returnUI);
};
