/*
 * Gives one start of the game its desktop game services, reminder scheduler and leaderboard front,
 * then fills the hooks through which achievements, the daily reward, the rate-me prompt, the offer
 * tiles and two groups of screens reach their controllers. The services go in first, and the hooks
 * are only stored here, not called. Each hook finds its target when it is called, and where that
 * lookup can give null it answers false, does nothing or falls back to an undefined group. The
 * play session's hooks are filled by a second function, on an object the caller passes in.
 */
#include "game/boot/RetentionWiring.h"

#include "foundation/files/SystemHelper.h"
#include "gameplay/session/SessionHooks.h"
#include "platform/gameservices/JsonFileGameServices.h"
#include "platform/notifications/DesktopNotificationScheduler.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementPanel.h"
#include "progression/daily/DailyRewardPanel.h"
#include "progression/links/SystemBrowser.h"
#include "progression/offers/OfferHooks.h"
#include "progression/rateme/RateMeController.h"
#include "progression/rateme/RateMeHooks.h"
#include "progression/screens/GuildScreenHooks.h"
#include "progression/screens/ScreenHooks.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/ios/TiOSBridges.h"
#include "services/leaderboards/LeaderboardController.h"
#include "services/notifications/LocalNotificationController.h"
#include "services/social/FacebookWrapper.h"
#include "state/time/DeviceClock.h"
#include "ui/menu/MenuController.h"

namespace {

// One function fills the slot of the guild screens and that of the menu screens, so both show the
// same state. No controller counts as nothing to collect.
bool hasUncollectedAchievements() {
    const AchievementController* achievements = AchievementController::instanceIfPresent();
    return achievements != nullptr && achievements->hasUncollectedAchievements();
}

} // namespace

// The file paths are worked out during this call, so the documents folder has to be settled before
// it runs.
void wireRetentionServices() {
    // The desktop's platform stand-ins, kept in this start's documents folder.
    auto services = std::make_shared<platform::JsonFileGameServices>(
        SystemHelper::documentFilePath(platform::JsonFileGameServices::fileName));
    // The platform's own screens are the game's here, closing back to the achievements.
    services->screens.leaderboard = [] {
        MenuController::callUIWithReturn("PlatformLeaderboardPanel", {}, AchievementPanel::panelName);
    };
    services->screens.achievements = [] {
        MenuController::callUIWithReturn("PlatformAchievementsPanel", {}, AchievementPanel::panelName);
    };
    // The local pointer is given away here, so the screens have to be set on the services above
    // this line.
    AchievementController::useGameServices(std::move(services));
    // The clock goes in as a function and not as a value, so the scheduler can read the current
    // time whenever it needs it.
    LocalNotificationController::useScheduler(std::make_shared<platform::DesktopNotificationScheduler>(
        SystemHelper::documentFilePath(platform::DesktopNotificationScheduler::recordFileName),
        [] { return DeviceClock::utcNowMillis(); }));
    // Stands above the use of LeaderboardController::hooks(), so the reset cannot touch the slot
    // that is filled below.
    LeaderboardController::resetShared();

    // Achievements report the best level after a sign-in and retry the sign-in through the
    // leaderboard front; each new best is offered to the friends' scores too.
    AchievementHooks& achievements = AchievementController::hooks();
    achievements.setHighScore = [](int level) { LeaderboardController::instance().setHighScore(level); };
    achievements.retryLogin = [] { LeaderboardController::instance().retryLogin(); };
    LeaderboardController::hooks().tryPostHighScoreAutomatically = [] {
        FacebookWrapper::tryPostHighScoreAutomatically();
    };
    GuildScreenHooks::current().hasUncollectedAchievements = hasUncollectedAchievements;
    ScreenHooks::current().hasUncollectedAchievements = hasUncollectedAchievements;

    // From the second daily gift on, the reminder question follows.
    DailyRewardPanel::hooks().tryShowPermissionPanel = [] {
        if (auto* reminders = LocalNotificationController::instance()) reminders->tryShowPermissionPanel();
    };

    RateMeHooks& rateMe = RateMeHooks::current();
    rateMe.canRequestAppStoreReview = [] { return TiOSUtilities::canRequestAppStoreReview(); };
    rateMe.tryRequestAppStoreReview = [] { return TiOSUtilities::tryRequestAppStoreReview(); };
    rateMe.defaultTestGroupName = [] {
        SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance();
        // UNDEFINED also goes through groupName(), so a start without analytics still yields a
        // group name made the same way.
        const auto group =
            analytics ? analytics->getGroupID("default") : AnalyticsController::Group::UNDEFINED;
        return std::string(AnalyticsController::groupName(group));
    };
    rateMe.logEventTarvelGameClicked = [](std::string_view gameName, std::string_view location) {
        // Without analytics the click is not recorded or kept for later.
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventTarvelGameClicked(gameName, location);
    };

    // The offer tiles of the daily reward, the rate-me prompt and the other games.
    OfferHooks& offers = OfferHooks::current();
    offers.hasDailyRewardToCollect = [] { return DailyRewardPanel::hasDailyRewardToCollect(); };
    offers.openURL = [](std::string_view address) { SystemBrowser::openURL(address); };
    offers.rateMeCanShowRatePanel = [] {
        const RateMeController* rate = RateMeController::instanceIfPresent();
        return rate != nullptr && rate->canShowRatePanel();
    };
}

// Sets only the leaderboard and rate-me slots and leaves the rest of `hooks` alone.
// wireSessionAnalytics() fills other slots, so the two can be applied to the same object in either
// order.
void wireSessionRetention(SessionHooks& hooks) {
    hooks.bootstrapLeaderboard = [] { LeaderboardController::instance().bootstrap(); };
    hooks.submitHighScore = [](int maxWildsLevel) {
        LeaderboardController::instance().submitHighScore(maxWildsLevel);
    };
    // Only answers the question. Nothing is paid out until the session calls rateMeRewardUser.
    hooks.rateMeShouldRewardUser = [] {
        const RateMeController* rate = RateMeController::instanceIfPresent();
        return rate != nullptr && rate->shouldRewardUser();
    };
    // Does not ask rateMeShouldRewardUser again, so the session has to do that first. With no
    // controller the call does nothing.
    hooks.rateMeRewardUser = [] {
        if (auto* rate = RateMeController::instanceIfPresent()) rate->rewardUser();
    };
}
