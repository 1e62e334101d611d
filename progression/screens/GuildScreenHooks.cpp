#include "progression/screens/GuildScreenHooks.h"

std::vector<std::string> GuildScreenHooks::missing() const {
    std::vector<std::string> names;
    auto check = [&names](bool set, const char* name) {
        if (!set) names.emplace_back(name);
    };
    check(bool(currentEnemyPicture), "currentEnemyPicture");
    check(bool(enemyPicture), "enemyPicture");
    check(bool(isTutorialEnemy), "isTutorialEnemy");
    check(bool(currentWeaponId), "currentWeaponId");
    check(bool(currentHatId), "currentHatId");
    check(bool(currentTotalPartLevel), "currentTotalPartLevel");
    check(bool(partPicture), "partPicture");
    check(bool(levelUnlockCount), "levelUnlockCount");
    check(bool(isLevelUnlocked), "isLevelUnlocked");
    check(bool(unlockLevel), "unlockLevel");
    check(bool(hasUncollectedAchievements), "hasUncollectedAchievements");
    check(bool(showFacebookScreen), "showFacebookScreen");
    check(bool(isVideoAdAvailable), "isVideoAdAvailable");
    check(bool(showVideoAdWithWait), "showVideoAdWithWait");
    check(bool(showInterstitial), "showInterstitial");
    check(bool(screenShot), "screenShot");
    check(bool(logEventCurrencySpentCoins), "logEventCurrencySpentCoins");
    check(bool(logEventQuestUnlocked), "logEventQuestUnlocked");
    check(bool(logEventStoreOpened), "logEventStoreOpened");
    check(bool(logEventCampfireUnlocked), "logEventCampfireUnlocked");
    check(bool(logEventAdOffered), "logEventAdOffered");
    check(bool(logEventPostAdAction), "logEventPostAdAction");
    check(bool(logEventWildsLevelQuit), "logEventWildsLevelQuit");
    check(bool(logEventQuestQuit), "logEventQuestQuit");
    return names;
}
