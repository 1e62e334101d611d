#pragma once
// The UI's way to play a sound event without knowing the sound system, which lives above it.
// The sound layer fills the slot at boot; until then (and in tests that leave it empty) a play
// does nothing.

#include "foundation/hooks/Hook.h"

#include <functional>
#include <string_view>

class UISound {
public:
    using Player = std::function<void(std::string_view soundEventKey)>;

    static void setPlayer(Player player);
    static void clearPlayer();
    // Plays a sound event without a location; an empty key plays nothing.
    static void play(std::string_view soundEventKey);

private:
    static Hook<void(std::string_view soundEventKey)>& player();
};
