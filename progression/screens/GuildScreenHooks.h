#pragma once
// What the guild's screens (board, quest complete, campfire, continue, game over, shop) ask of
// parts of the game they may not link or that live in other components: sharing, Facebook
// and analytics above them; the enemy on screen, the worn parts, the level list and the
// achievements beside them. game/ installs every member at boot; an unset hook answers neutrally
// (no ad, a failed share, no picture, no unlocked camps) and is listed as missing.

#include "foundation/hooks/Hook.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Picture;
}

struct GuildScreenHooks {
    using Completion = std::function<void()>;

    // Enemy and scenery.
    Hook<std::shared_ptr<engine::Picture>()> currentEnemyPicture{"GuildScreenHooks.currentEnemyPicture"};
    Hook<std::shared_ptr<engine::Picture>(std::string_view enemyName)> enemyPicture{
        "GuildScreenHooks.enemyPicture"};
    Hook<bool()> isTutorialEnemy{"GuildScreenHooks.isTutorialEnemy"};

    // The worn parts.
    Hook<std::string()> currentWeaponId{"GuildScreenHooks.currentWeaponId"};
    Hook<std::string()> currentHatId{"GuildScreenHooks.currentHatId"};
    Hook<int()> currentTotalPartLevel{"GuildScreenHooks.currentTotalPartLevel"};
    Hook<std::shared_ptr<engine::Picture>(std::string_view partId)> partPicture{
        "GuildScreenHooks.partPicture"};

    // The list of campfires the player may start from.
    Hook<int()> levelUnlockCount{"GuildScreenHooks.levelUnlockCount"};
    Hook<bool(int level)> isLevelUnlocked{"GuildScreenHooks.isLevelUnlocked"};
    Hook<void(int level)> unlockLevel{"GuildScreenHooks.unlockLevel"};

    Hook<bool()> hasUncollectedAchievements{"GuildScreenHooks.hasUncollectedAchievements"};

    // Platform services.
    Hook<void(std::string_view returnUI)> showFacebookScreen{"GuildScreenHooks.showFacebookScreen"};
    Hook<void(bool questComplete, std::function<void(bool success)> done)> screenShot{
        "GuildScreenHooks.screenShot"};

    // Analytics.
    Hook<void(int amount, std::string_view itemID)> logEventCurrencySpentCoins{
        "GuildScreenHooks.logEventCurrencySpentCoins"};
    Hook<void(std::string_view questID, int cost)> logEventQuestUnlocked{
        "GuildScreenHooks.logEventQuestUnlocked"};
    Hook<void()> logEventStoreOpened{"GuildScreenHooks.logEventStoreOpened"};
    Hook<void(std::string_view unlockMethod)> logEventCampfireUnlocked{
        "GuildScreenHooks.logEventCampfireUnlocked"};
    Hook<void(int attempts, int level)> logEventWildsLevelQuit{"GuildScreenHooks.logEventWildsLevelQuit"};
    Hook<void(std::string_view questID, int attempts, int level, int stageCount, int stageIndex)>
        logEventQuestQuit{"GuildScreenHooks.logEventQuestQuit"};

    static GuildScreenHooks& current();
};
