#pragma once
// What the avatar controller reports to layers above it: the analytics event of a changed
// equipment set. game/ installs it at boot; unset, nothing is reported.

#include "foundation/hooks/Hook.h"

class AvatarMeta;

struct AvatarHooks {
    Hook<void(const AvatarMeta& meta)> logCharacterEquipmentChanged{
        "AvatarHooks.logCharacterEquipmentChanged"};

    static AvatarHooks& current();
};
