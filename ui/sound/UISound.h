#pragma once
// The UI's way to play a sound event without knowing the sound system, which lives above it.
// game/ installs the player at boot; until then (and in tests that leave it empty) a play does
// nothing.

#include "foundation/hooks/Hook.h"

#include <string_view>

struct UISoundHooks {
    Hook<void(std::string_view soundEventKey)> play{"UISoundHooks.play"};

    static UISoundHooks& current();
};

class UISound {
public:
    // Plays a sound event without a location; an empty key plays nothing.
    static void play(std::string_view soundEventKey);
};
