#pragma once
// What the achievements ask of the leaderboard front above them: the player's best wilds level
// sent as the new high score after a sign-in, and a new sign-in asked for by the platform
// achievements button. game/ installs both at boot; unset, nothing is sent or asked.

#include "foundation/hooks/Hook.h"

struct AchievementHooks {
    Hook<void(int newMaxLevel)> setHighScore{"AchievementHooks.setHighScore"};
    Hook<void()> retryLogin{"AchievementHooks.retryLogin"};

    static AchievementHooks& current();
};
