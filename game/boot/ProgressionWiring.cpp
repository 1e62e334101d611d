// The hooks of progression/: what the ad front, the offer tiles, the menu and guild screens, the
// award panels, the economy, the achievements, the daily reward, the rate-me prompt and quest
// generation ask of the enemy, the hero, the services and analytics above them.
#include "game/boot/LayerWiring.h"
#include "game/boot/WiringQueries.h"

#include "fx/audio/SoundController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/hud/FullscreenSpecialAbilityTutorial.h"
#include "gameplay/scenery/AssetName.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/scenery/Enemy.h"
#include "progression/achievements/AchievementController.h"
#include "progression/ads/AdFront.h"
#include "progression/awards/AwardPanelHooks.h"
#include "progression/daily/DailyRewardPanel.h"
#include "progression/economy/AvatarGrantHook.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/links/SystemBrowser.h"
#include "progression/offers/OfferHooks.h"
#include "progression/quests/QuestGuildHooks.h"
#include "progression/rateme/RateMeController.h"
#include "progression/rateme/RateMeHooks.h"
#include "progression/screens/GuildScreenHooks.h"
#include "progression/screens/LevelSelectPanel.h"
#include "progression/screens/ScreenHooks.h"
#include "services/ads/AdNetworkController.h"
#include "services/ios/TiOSBridges.h"
#include "services/leaderboards/LeaderboardController.h"
#include "services/notifications/LocalNotificationController.h"
#include "services/sharing/ShareCamera.h"
#include "services/social/FacebookWrapper.h"

#include <algorithm>

namespace {

using namespace wiringqueries;

// Serves both the menu screens and the guild screens, so their two hooks give the same answer. The
// null test stands first because && stops there: with no controller present the answer is false
// and the pointer is not used.
bool hasUncollectedAchievements() {
    const AchievementController* achievements = AchievementController::instanceIfPresent();
    return achievements != nullptr && achievements->hasUncollectedAchievements();
}

// No controller is captured when the hooks are stored. The lambdas look their target up when they
// are called, so a hook asks the instance of that moment and not the one that existed during
// wiring.
void wireAdFront() {
    // Has to be a reference. The assignments below must land in the object that current() hands
    // out, since a local copy would take them and vanish at the end of the function.
    AdFrontHooks& ads = AdFrontHooks::current();
    ads.isVideoAdAvailable = [] { return AdNetworkController::instance().isVideoAdAvailable(); };
    ads.showVideoAdWithWait = [](std::string_view placement, AdFront::FailAction onFail,
                                 AdFront::RewardAction completion) {
        // Both callbacks come in by value and are moved on, so the hook keeps neither of them. The
        // placement is only a view, so the caller's text has to stay alive during the call.
        AdNetworkController::showVideoAdWithWait(placement, std::move(onFail), std::move(completion));
    };
    ads.showInterstitial = [](AdFront::InterstitialCompletion completion) {
        AdNetworkController::instance().showInterstitial(std::move(completion));
    };
    ads.isDefinedPlacement = [](std::string_view placement) {
        return AdNetworkController::isDefinedPlacement(placement);
    };
    ads.logEventAdOffered = [](std::string_view placement) {
        // Capturing by reference relies on withAnalytics running its function before it returns,
        // because `placement` belongs to this lambda and is gone afterwards. The other [&] reports
        // lean on the same rule. One that is to run later would have to capture copies, and for a
        // string_view a copy of the text itself.
        withAnalytics([&](auto& a) { a.logEventAdOffered(placement); });
    };
    ads.logEventPostAdAction = [](std::string_view placement) {
        withAnalytics([&](auto& a) { a.logEventPostAdAction(placement); });
    };
}

// The offer tiles of Facebook, the daily reward, the rate-me prompt and the other games.
void wireOffers() {
    OfferHooks& offers = OfferHooks::current();
    offers.isFacebookLoggedIn = [] { return FacebookWrapper::isLoggedIn(); };
    offers.showFacebookUI = [](std::string_view returnUI) { FacebookWrapper::showFacebookUI(returnUI); };
    offers.canRequestAppStoreReview = [] { return TiOSUtilities::canRequestAppStoreReview(); };
    offers.hasDailyRewardToCollect = [] { return DailyRewardPanel::hasDailyRewardToCollect(); };
    offers.openURL = [](std::string_view address) { SystemBrowser::openURL(address); };
    // With no RateMeController present the answer is false, the same as when the controller says
    // no. The caller cannot tell the two apart.
    offers.rateMeCanShowRatePanel = [] {
        const RateMeController* rate = RateMeController::instanceIfPresent();
        return rate != nullptr && rate->canShowRatePanel();
    };
    offers.logEventCurrencySpentCoins = [](int amount, std::string_view itemID) {
        withAnalytics([&](auto& a) { a.logEventCurrencySpentCoins(amount, itemID); });
    };
    offers.logEventOtherGameBannerShown = [](std::string_view gameName) {
        withAnalytics([&](auto& a) { a.logEventOtherGameBannerShown(gameName); });
    };
    offers.logEventTarvelGameClicked = [](std::string_view gameName, std::string_view location) {
        withAnalytics([&](auto& a) { a.logEventTarvelGameClicked(gameName, location); });
    };
}

// The menu screens: the options badge and the credits' A/B groups.
void wireMenuScreens() {
    ScreenHooks& screens = ScreenHooks::current();
    screens.hasUncollectedAchievements = hasUncollectedAchievements;
    // Without an analytics controller the result is an empty string, so the credits have no null
    // to deal with.
    screens.allTestValues = [] {
        SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance();
        return analytics != nullptr ? analytics->allTestValues() : std::string();
    };
}

// The guild's screens show the enemy, the worn parts and the campfires reached, share their cards
// and report to analytics.
void wireGuildScreens() {
    GuildScreenHooks& screens = GuildScreenHooks::current();
    // The picture may be null, when there is no enemy object or when the enemy has no current
    // picture to give, so a screen has to allow for having nothing to draw.
    screens.currentEnemyPicture = []() -> std::shared_ptr<engine::Picture> {
        const Enemy* enemy = Enemy::instanceIfPresent();
        return enemy ? enemy->CurrentEnemy() : nullptr;
    };
    screens.enemyPicture = [](std::string_view name) -> std::shared_ptr<engine::Picture> {
        Enemy* enemy = Enemy::instance();
        return enemy ? enemy->GetEnemySVG(name) : nullptr;
    };
    screens.isTutorialEnemy = fightingTheDummy;
    // worn() is asked once and its result kept in `meta`, so the null test and the read concern
    // the same object. The conditional yields a std::string of its own, which stays valid after
    // `meta` is gone. With nothing worn the id is empty, and the hat hook below works the same
    // way.
    screens.currentWeaponId = [] {
        auto meta = worn();
        return meta ? meta->WeaponId : std::string();
    };
    screens.currentHatId = [] {
        auto meta = worn();
        return meta ? meta->HatId : std::string();
    };
    screens.currentTotalPartLevel = [] { return AvatarController::getCurrentAvatarTotalPartLevel(); };
    screens.partPicture = anyPartPicture;
    screens.levelUnlockCount = [] { return LevelSelectPanel::LevelUnlockCount(); };
    screens.isLevelUnlocked = [](int level) { return LevelSelectPanel::IsLevelUnlocked(level); };
    screens.unlockLevel = [](int level) { LevelSelectPanel::UnlockLevel(level); };
    screens.hasUncollectedAchievements = hasUncollectedAchievements;
    // The share buttons of the game over and quest complete screens dress and capture the card.
    screens.screenShot = [](bool questComplete, std::function<void(bool)> done) {
        ShareCamera::screenShot(questComplete, std::move(done));
    };
    // The quest board's Facebook button.
    screens.showFacebookScreen = [](std::string_view returnUI) { FacebookWrapper::showFacebookUI(returnUI); };
    screens.logEventCurrencySpentCoins = [](int amount, std::string_view itemID) {
        withAnalytics([&](auto& a) { a.logEventCurrencySpentCoins(amount, itemID); });
    };
    screens.logEventQuestUnlocked = [](std::string_view questID, int cost) {
        withAnalytics([&](auto& a) { a.logEventQuestUnlocked(questID, cost); });
    };
    screens.logEventStoreOpened = [] { withAnalytics([](auto& a) { a.logEventStoreOpened(); }); };
    screens.logEventCampfireUnlocked = [](std::string_view method) {
        withAnalytics([&](auto& a) { a.logEventCampfireUnlocked(method); });
    };
    // Both arguments are int, so the compiler cannot catch a swap. A quit after 3 attempts at
    // level 12 has to pass through as (3, 12), attempts first.
    screens.logEventWildsLevelQuit = [](int attempts, int level) {
        withAnalytics([&](auto& a) { a.logEventWildsLevelQuit(attempts, level); });
    };
    // The four numbers are all int and their order is the only thing telling them apart. Leaving a
    // quest after 3 attempts at level 12, with a stage count of 4 and a stage index of 1, must
    // reach analytics as (questID, 3, 12, 4, 1).
    screens.logEventQuestQuit = [](std::string_view questID, int attempts, int level, int stageCount,
                                   int stageIndex) {
        withAnalytics(
            [&](auto& a) { a.logEventQuestQuit(questID, attempts, level, stageCount, stageIndex); });
    };
}

void wireAwardsAndEconomy() {
    AwardPanelHooks& awards = AwardPanelHooks::current();
    // The first potion of a kind is introduced by the HUD's full-screen card.
    awards.showPotionTutorial = [](std::string_view key, SpecialAbilityType kind,
                                   AwardPanelHooks::Completion done) {
        FullscreenSpecialAbilityTutorial::showTutorial(key, kind, std::move(done));
    };
    // The award panels loop their sound under the event's own name.
    awards.startLoopingSound = [](std::string_view event) {
        SoundController::playLoopingEvent(event, event);
    };
    // Needs the same event text that started the loop. The start hook passes the event twice, as
    // the sound and as the name the loop runs under, so a different text here would not match that
    // loop.
    awards.stopLoopingSound = [](std::string_view event) { SoundController::stopLoopingEvent(event); };

    // Gifts of coins and potions are analytics events.
    EconomyAnalyticsHook& gifts = EconomyAnalyticsHook::current();
    gifts.logEventCurrencyAcquiredCoins = [](int amount, std::string_view source) {
        withAnalytics([&](auto& a) { a.logEventCurrencyAcquiredCoins(amount, source); });
    };
    gifts.logEventSpecialAbilityAcquired = [](int amount, SpecialAbilityType kind, std::string_view source) {
        withAnalytics([&](auto& a) { a.logEventSpecialAbilityAcquired(amount, kind, source); });
    };

    AvatarGrantHook& grants = AvatarGrantHook::current();
    // Without an AvatarController the grant is dropped: nothing is queued for later, and the hook
    // returns nothing by which the caller could notice. The controller therefore has to exist
    // before a hat or weapon is given out.
    grants.unlockAvatarHat = [](std::string_view id, int level) {
        if (auto* avatars = AvatarController::instance()) avatars->unlockAvatarHat(id, level);
    };
    grants.unlockAvatarWeapon = [](std::string_view id, int level) {
        if (auto* avatars = AvatarController::instance()) avatars->unlockAvatarWeapon(id, level);
    };
    // Null stands both for a missing controller and for whatever null the controller itself
    // returns, so the award code tests the picture and not the reason.
    grants.getHatSVG = [](std::string_view id) -> std::shared_ptr<engine::Picture> {
        auto* avatars = AvatarController::instance();
        return avatars ? avatars->getHatSVG(id) : nullptr;
    };
    grants.getWeaponSVG = [](std::string_view id) -> std::shared_ptr<engine::Picture> {
        auto* avatars = AvatarController::instance();
        return avatars ? avatars->getWeaponSVG(id) : nullptr;
    };
    grants.getAnySVG = anyPartPicture;
    grants.unlockRandomPart = [](int level) -> std::optional<AvatarGrantHook::PartWon> {
        auto* avatars = AvatarController::instance();
        // The nullptr branch folds two cases into one: no controller, and a controller that had no
        // part to give for this level. Both leave `won` empty and become std::nullopt in the next
        // line.
        auto won = avatars ? avatars->unlockRandomPart(level) : nullptr;
        if (!won) return std::nullopt;
        // Only the kind and the id cross the hook. The economy side thus needs PartWon alone and
        // not the avatar layer's own result type, and it can fetch the picture through the SVG
        // hooks by that id.
        return AvatarGrantHook::PartWon{won->Type, won->Id};
    };
}

// The reasons to come back: achievements and the leaderboard, the daily reward's reminder
// question and the rate-me prompt.
void wireRetention() {
    // Achievements report the best level after a sign-in and retry the sign-in through the
    // leaderboard front.
    AchievementHooks& achievements = AchievementHooks::current();
    // instance() gives a reference, so there is no null case to handle. It is asked anew on each
    // call because a start of the game runs LeaderboardController::resetShared(), and a reference
    // kept from wiring time could not be relied on after that.
    achievements.setHighScore = [](int level) { LeaderboardController::instance().setHighScore(level); };
    achievements.retryLogin = [] { LeaderboardController::instance().retryLogin(); };

    // From the second daily gift on, the reminder question follows.
    DailyRewardHooks::current().tryShowPermissionPanel = [] {
        // With no notification controller the question is simply not asked, and the daily reward
        // goes on without an error.
        if (auto* reminders = LocalNotificationController::instance()) reminders->tryShowPermissionPanel();
    };

    RateMeHooks& rateMe = RateMeHooks::current();
    rateMe.canRequestAppStoreReview = [] { return TiOSUtilities::canRequestAppStoreReview(); };
    rateMe.tryRequestAppStoreReview = [] { return TiOSUtilities::tryRequestAppStoreReview(); };
    rateMe.defaultTestGroupName = [] {
        SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance();
        // A missing analytics controller is treated as the group UNDEFINED and not as an empty
        // text. It still passes through groupName(), so both cases take their wording from one
        // place.
        const auto group =
            analytics ? analytics->getGroupID("default") : AnalyticsController::Group::UNDEFINED;
        return std::string(AnalyticsController::groupName(group));
    };
    rateMe.logEventTarvelGameClicked = [](std::string_view gameName, std::string_view location) {
        withAnalytics([&](auto& a) { a.logEventTarvelGameClicked(gameName, location); });
    };
}

// Picks one of six id lists from the kind and the lock state: (Weapon, false) gives the locked
// weapons, (Body, true) the unlocked bodies. Without an AvatarController the list is empty, which
// looks to the caller like a kind with no parts.
std::vector<std::string> partIds(AvatarUnlockType kind, bool unlocked) {
    auto* avatars = AvatarController::instance();
    if (!avatars) return {};
    if (kind == AvatarUnlockType::Body)
        return unlocked ? avatars->getAllUnlockedBodyIds() : avatars->getAllLockedBodyIds();
    if (kind == AvatarUnlockType::Weapon)
        return unlocked ? avatars->getAllUnlockedWeaponIds() : avatars->getAllLockedWeaponIds();
    // Hats are the fall-through and are not tested for. A further value in AvatarUnlockType would
    // get the hat lists until it has a branch of its own above.
    return unlocked ? avatars->getAllUnlockedHatIds() : avatars->getAllLockedHatIds();
}

// Quest generation's links to the enemy roster, the scenery and the hero's parts.
void wireQuestGeneration() {
    // Every start of the game has a quest board of its own: nothing an earlier start installed
    // carries over.
    QuestGuildHooks& hooks = QuestGuildHooks::current();
    // Assigns through the reference, so the shared object stays and its contents are replaced. It
    // must come before the assignments below, or it would wipe them. Other wiring that fills
    // QuestGuildHooks has to run after this function for the same reason.
    hooks = QuestGuildHooks{};
    hooks.randomUniqueEnemies = [](int count) {
        std::vector<std::string> names;
        const Enemy* enemy = Enemy::instance();
        if (!enemy) return names;
        // The count is capped at the roster size, since no more different enemies can be named
        // than exist: asking for 10 from a roster of 6 requests 6, asking for 3 requests 3. The
        // size is cast so that both sides of the minimum are int. A null list leaves `names`
        // empty, so the caller may get fewer names than it asked for.
        if (auto list = enemy->GetRandomUniqueEnemyList(
                std::min<int>(count, static_cast<int>(enemy->AllEnemies.size()))))
            for (const auto& picture : *list)
                names.push_back(assetName(picture.get()));
        return names;
    };
    hooks.allBackgrounds = [] {
        const BackgroundManager* scenery = BackgroundManager::instance();
        return scenery ? scenery->backgroundNames() : std::vector<std::string>{};
    };
    hooks.unlockedPartIds = [](AvatarUnlockType kind) { return partIds(kind, true); };
    hooks.lockedPartIds = [](AvatarUnlockType kind) { return partIds(kind, false); };
    hooks.exclusivePartId = [](AvatarUnlockType kind) {
        auto* avatars = AvatarController::instance();
        if (!avatars) return std::string();
        // The nullptr at the end turns the whole conditional into a temporary pointer, which the
        // const reference keeps alive until the lambda returns. Kinds other than Weapon and Hat
        // end up null here.
        const AvatarPartTemplatePtr& part = kind == AvatarUnlockType::Weapon
                                                ? avatars->facebookExclusiveWeaponTemplate
                                            : kind == AvatarUnlockType::Hat ? avatars->exclusiveHatTemplate
                                                                            : nullptr;
        // An empty id means either a kind without an exclusive part, such as Body, or a template
        // that is not set.
        return part ? part->name : std::string();
    };
    hooks.maxLevelTotal = [] {
        auto* avatars = AvatarController::instance();
        // Zero stands in for the total while there is no AvatarController.
        return avatars ? avatars->getMaxLevelTotal() : 0;
    };
}

} // namespace

// The steps fill different hook types and only store functions without calling them, so their
// order is free. A repeated call overwrites the same slots. wireRetentionServices() also sets some
// of them, among them the rate-me hooks, and whichever runs last decides.
void wireProgressionHooks() {
    wireAdFront();
    wireOffers();
    wireMenuScreens();
    wireGuildScreens();
    wireAwardsAndEconomy();
    wireRetention();
    wireQuestGeneration();
}
