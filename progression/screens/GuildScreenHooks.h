#pragma once
// What the guild's screens (board, quest complete, campfire, continue, game over, shop) ask of
// parts of the game they may not link or that live in other components: ads, sharing, Facebook
// and analytics above them; the enemy on screen, the worn parts, the level list and the
// achievements beside them. game/ installs every member at boot; `missing()` names the ones left
// unset so a test on the real scenes can insist on all of them. An unset hook answers neutrally
// (no ad, a failed share, no picture, no unlocked camps).

#include "gameplay/session/SpecialAbilityType.h"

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
    std::function<std::shared_ptr<engine::Picture>()> currentEnemyPicture;
    std::function<std::shared_ptr<engine::Picture>(std::string_view enemyName)> enemyPicture;
    std::function<bool()> isTutorialEnemy;

    // The worn parts.
    std::function<std::string()> currentWeaponId;
    std::function<std::string()> currentHatId;
    std::function<int()> currentTotalPartLevel;
    std::function<std::shared_ptr<engine::Picture>(std::string_view partId)> partPicture;

    // The list of campfires the player may start from.
    std::function<int()> levelUnlockCount;
    std::function<bool(int level)> isLevelUnlocked;
    std::function<void(int level)> unlockLevel;

    std::function<bool()> hasUncollectedAchievements;

    // Platform services.
    std::function<void(std::string_view returnUI)> showFacebookScreen;
    std::function<bool()> isVideoAdAvailable;
    std::function<void(std::string_view placement, Completion onFail, std::function<void(int amount)> completion)>
        showVideoAdWithWait;
    std::function<void(std::function<void(bool wasShown)> completion)> showInterstitial;
    std::function<void(bool questComplete, std::function<void(bool success)> done)> screenShot;

    // Analytics.
    std::function<void(int amount, std::string_view itemID)> logEventCurrencySpentCoins;
    std::function<void(std::string_view questID, int cost)> logEventQuestUnlocked;
    std::function<void()> logEventStoreOpened;
    std::function<void(std::string_view unlockMethod)> logEventCampfireUnlocked;
    std::function<void(std::string_view placement)> logEventAdOffered;
    std::function<void(std::string_view placement)> logEventPostAdAction;
    std::function<void(int attempts, int level)> logEventWildsLevelQuit;
    std::function<void(std::string_view questID, int attempts, int level, int stageCount, int stageIndex)>
        logEventQuestQuit;

    static GuildScreenHooks& current() {
        static GuildScreenHooks hooks;
        return hooks;
    }

    // The names of the members still unset.
    std::vector<std::string> missing() const;
};
