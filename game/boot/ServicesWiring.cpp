// The hooks of services/, with the services' fresh state for each start of the game: the ad front,
// the desktop's stand-ins for the game services and local notifications (each in this start's
// documents folder), the leaderboard front and the social front's boot.
#include "game/boot/LayerWiring.h"

#include "foundation/files/SystemHelper.h"
#include "platform/gameservices/JsonFileGameServices.h"
#include "platform/notifications/DesktopNotificationScheduler.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementPanel.h"
#include "services/ads/AdNetworkController.h"
#include "services/analytics/FacebookAnalyticsProvider.h"
#include "services/leaderboards/LeaderboardController.h"
#include "services/notifications/LocalNotificationController.h"
#include "services/social/FacebookWrapper.h"
#include "state/time/DeviceClock.h"
#include "ui/menu/MenuController.h"

namespace {

void useDesktopPlatformServices() {
    auto services = std::make_shared<platform::JsonFileGameServices>(
        SystemHelper::documentFilePath(platform::JsonFileGameServices::fileName));
    // The platform's own screens are the game's here, closing back to the achievements.
    services->screens.leaderboard = [] {
        MenuController::callUIWithReturn("PlatformLeaderboardPanel", {}, AchievementPanel::panelName);
    };
    services->screens.achievements = [] {
        MenuController::callUIWithReturn("PlatformAchievementsPanel", {}, AchievementPanel::panelName);
    };
    AchievementController::useGameServices(std::move(services));
    LocalNotificationController::useScheduler(std::make_shared<platform::DesktopNotificationScheduler>(
        SystemHelper::documentFilePath(platform::DesktopNotificationScheduler::recordFileName),
        [] { return DeviceClock::utcNowMillis(); }));
}

} // namespace

void wireServicesHooks() {
    // A start of the game starts a fresh ad front, as a fresh process would.
    AdNetworkController::resetShared();
    useDesktopPlatformServices();
    LeaderboardController::resetShared();

    // Each new best is offered to the friends' scores too.
    LeaderboardHooks::current().tryPostHighScoreAutomatically = [] {
        FacebookWrapper::tryPostHighScoreAutomatically();
    };
    // The analytics boot starts the social front once the social network's SDK is up.
    FacebookAnalyticsHooks::current().bootstrapFacebookWrapper = [] {
        if (FacebookWrapper* wrapper = FacebookWrapper::instance()) wrapper->bootstrap();
    };
}
