// The hooks that game/ cannot install yet, because what they call is not built. Each name goes
// once its other side lands and game/boot/ServiceWiring.cpp installs it: the real-scene tests fail
// on a hook missing beyond this list, and on a hook listed here that is installed.

#include "tests/support/RealScenes.h"

namespace testsupport {

const std::vector<std::string>& stillMissingHooks() {
    static const std::vector<std::string> names = {
        // The avatar and its parts (hero screens).
        "AvatarGrantHook.getHatSVG",
        "AvatarGrantHook.getWeaponSVG",
        "AvatarGrantHook.unlockAvatarHat",
        "AvatarGrantHook.unlockAvatarWeapon",
        "CarouselHooks.setFacebookExclusiveWeaponQuery",
        "CarouselHooks.setPartUnlockedQuery",
        "PuzzleHooks.currentAvatarTotalPartLevel",
        "SessionHooks.currentAvatarAttackVOKey",
        "SessionHooks.currentAvatarDeathVOKey",
        "SoundPlatformHooks.setCurrentWeaponIdProvider",
        // The fight: enemies, scenery, the HUD and its potions, the game over screen.
        "AwardPanelHooks.showPotionTutorial",
        "PuzzleHooks.currentEnemyType",
        "PuzzleHooks.isTutorialEnemy",
        "SessionHooks.backgroundNames",
        "SessionHooks.clearPotionLooks",
        "SessionHooks.currentEnemyType",
        "SessionHooks.enemyRosterNames",
        "SessionHooks.isTutorialEnemy",
        "SessionHooks.restorePotionEffects",
        "SessionHooks.switchBackground",
        // The guild's quests ask the enemy roster, the scenery and the wardrobe; its screens show
        // the enemy and the worn parts, and read the list of unlocked campfires.
        "AvatarGrantHook.getAnySVG",
        "AvatarGrantHook.unlockRandomPart",
        "GuildScreenHooks.currentEnemyPicture",
        "GuildScreenHooks.currentHatId",
        "GuildScreenHooks.currentTotalPartLevel",
        "GuildScreenHooks.currentWeaponId",
        "GuildScreenHooks.enemyPicture",
        "GuildScreenHooks.isLevelUnlocked",
        "GuildScreenHooks.isTutorialEnemy",
        "GuildScreenHooks.levelUnlockCount",
        "GuildScreenHooks.partPicture",
        "GuildScreenHooks.unlockLevel",
        "QuestGuildHooks.allBackgrounds",
        "QuestGuildHooks.exclusivePartId",
        "QuestGuildHooks.lockedPartIds",
        "QuestGuildHooks.maxLevelTotal",
        "QuestGuildHooks.randomUniqueEnemies",
        "QuestGuildHooks.unlockedPartIds",
        // The achievements' collection badge.
        "GuildScreenHooks.hasUncollectedAchievements",
        // The offer tiles' other sides: Facebook, the rate-me prompt, the daily reward, the level
        // list and the system browser.
        "OfferHooks.hasDailyRewardToCollect",
        "OfferHooks.isFacebookLoggedIn",
        "OfferHooks.levelUnlockCount",
        "OfferHooks.openURL",
        "OfferHooks.rateMeCanShowRatePanel",
        "OfferHooks.rateMeShowRateMeSite",
        "OfferHooks.rateMeUserAgreedToRate",
        "OfferHooks.showFacebookUI",
        // Ads, rate-me, leaderboards, sharing and the social network.
        "GuildScreenHooks.screenShot",
        "SessionHooks.bootstrapLeaderboard",
        "SessionHooks.rateMeRewardUser",
        "SessionHooks.rateMeShouldRewardUser",
        "SessionHooks.submitHighScore",
    };
    return names;
}

} // namespace testsupport
