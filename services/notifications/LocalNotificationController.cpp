/*
 * Remembers whether the player wants reminders and, after a yes, schedules them whenever the game
 * is paused. bootstrap restores the saved answer and signs up for pause calls; from then on
 * prepareForPause does the scheduling and appDidReturnFromPause clears the badge. The permission
 * question is opened from here, and its answers come back through userDeclined,
 * notificationPermissionWasGiven and returnFromPermission. Scheduling goes through one shared
 * scheduler, which update also polls for reminders that are due.
 */
#include "services/notifications/LocalNotificationController.h"

#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "platform/notifications/DesktopNotificationScheduler.h"
#include "progression/quests/QuestController.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/ios/TiOSBridges.h"
#include "state/clock/TimeController.h"
#include "state/containers/GameStateFlags.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/time/DeviceClock.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

#include <array>

namespace {

// One slot shared by useScheduler and scheduler(); returned by reference so that both can assign
// to it.
std::shared_ptr<platform::NotificationScheduler>& schedulerChoice() {
    static std::shared_ptr<platform::NotificationScheduler> scheduler;
    return scheduler;
}

// Bit positions, not masks: saveState shifts 1 by them, so declined is stored as 1 and agreed as
// 2.
constexpr int declinedBit = 0;
constexpr int agreedBit = 1;
constexpr int64_t kDaySeconds = 24 * 3600;

struct Reminder {
    const char* key;
    int extraDays;
};
constexpr std::array<Reminder, 5> comeBackReminders = {{{"local_notification_day_1", 0},
                                                        {"local_notification_day_3", 3},
                                                        {"local_notification_day_7", 7},
                                                        {"local_notification_day_13", 13},
                                                        {"local_notification_day_22", 22}}};

} // namespace

// Passing null brings back the desktop scheduler at the next scheduler() call. A reference
// obtained earlier must not be kept across this call, as the old scheduler may be destroyed here.
void LocalNotificationController::useScheduler(std::shared_ptr<platform::NotificationScheduler> scheduler) {
    schedulerChoice() = std::move(scheduler);
}

platform::NotificationScheduler& LocalNotificationController::scheduler() {
    if (!schedulerChoice())
        schedulerChoice() = std::make_shared<platform::DesktopNotificationScheduler>(
            SystemHelper::documentFilePath(platform::DesktopNotificationScheduler::recordFileName),
            [] { return DeviceClock::utcNowMillis(); });
    return *schedulerChoice();
}

// ---- record ----

void LocalNotificationController::bootstrap() {
    stateList = std::make_unique<GameStateList>(stateKey);
    // Must read in the order saveState pushes: flags, then date. The fallbacks passed here stand
    // for a player who has neither answered nor been asked.
    const GameStateFlags flags(stateList->nextInt(0));
    userDeclinedPermission = flags.flagIsSet(declinedBit);
    userAgreedToNotifications = flags.flagIsSet(agreedBit);
    lastPromptedDate = stateList->nextDate(neverPrompted());
    ApplicationPauseController::registerForPauses(this);
    if (userAgreedToNotifications) resetBadgeNumber();
}

void LocalNotificationController::saveState() {
    // An answer may be saved before bootstrap has created the list.
    if (!stateList) stateList = std::make_unique<GameStateList>(stateKey);
    const int flags =
        (userDeclinedPermission ? 1 << declinedBit : 0) | (userAgreedToNotifications ? 1 << agreedBit : 0);
    // Emptied first, so the list holds just the two entries pushed next instead of growing with
    // each save.
    stateList->reset();
    stateList->pushState(flags);
    stateList->pushState(lastPromptedDate);
    stateList->save();
}

// ---- the question ----

bool LocalNotificationController::canShowPermissionPanel() const {
    // A yes or a no ends the asking for good; "maybe" leaves both flags false and so leaves only
    // the waiting time to decide.
    if (userAgreedToNotifications || userDeclinedPermission) return false;
    const double hours =
        static_cast<double>(DeviceClock::utcNow().unixMillis - lastPromptedDate.unixMillis) / 3'600'000.0;
    // Strictly more than 36 hours, so exactly 36 is still too early. The year 1 default makes the
    // first question pass, while a device clock set back before the last prompt gives negative
    // hours and no question.
    return hours > hoursBetweenQuestions;
}

void LocalNotificationController::tryShowPermissionPanel() {
    if (!canShowPermissionPanel()) return;
    // Read before showUI, which changes the current group.
    returnGroup = MenuController::currentUI();
    MenuController::prepareUI(permissionGroup);
    MenuController::showUI(permissionGroup);
    // The wait counts from the showing, not from the answer, so leaving the game without answering
    // also starts the 36 hours.
    lastPromptedDate = DeviceClock::utcNow();
    saveState();
}

void LocalNotificationController::returnFromPermission() {
    // Falls back to the game over panel when no group was remembered, or when it was the question
    // itself, which would otherwise open again.
    const std::string group =
        returnGroup.empty() || returnGroup == permissionGroup ? "GameOverPanel" : returnGroup;
    returnGroup.clear();
    MenuController::showUI(group);
}

void LocalNotificationController::userDeclined() {
    userDeclinedPermission = true;
    saveState();
}

// Nothing is scheduled yet; the first reminders are set at the next prepareForPause.
void LocalNotificationController::notificationPermissionWasGiven() {
    userAgreedToNotifications = true;
    saveState();
}

// ---- scheduling ----

void LocalNotificationController::prepareForPause() {
    if (!userAgreedToNotifications) return;
    // The order matters: the standard reminders begin with cancelAll, which would wipe out a quest
    // reminder registered before them.
    registerStandardNotifications();
    registerSpecialNotifications();
}

void LocalNotificationController::appDidReturnFromPause() {
    if (userAgreedToNotifications) resetBadgeNumber();
}

void LocalNotificationController::registerStandardNotifications() {
    // Returns before cancelAll, so without texts the reminders already pending stay in place.
    if (LocalizationController::instanceIfPresent() == nullptr) return;
    // Whole seconds until tomorrow's reminder, to which each entry adds its days. With 72000
    // seconds (20 hours) to go, the entry with 3 extra days is due after 72000 + 3 * 86400 =
    // 331200 seconds.
    const int64_t firstDelay =
        (TimeController::notificationTimeTomorrow().unixMillis - DeviceClock::utcNowMillis()) / 1000;
    scheduler().cancelAll();
    for (const Reminder& reminder : comeBackReminders)
        setFutureNotificationAndroid(static_cast<double>(firstDelay + reminder.extraDays * kDaySeconds),
                                     LocalizationController::stringForKey(reminder.key),
                                     platform::LocalNotification::SmallIcon::Coin);
}

void LocalNotificationController::registerSpecialNotifications() {
    const QuestController* quests = QuestController::instanceIfPresent();
    if (LocalizationController::instanceIfPresent() == nullptr || quests == nullptr) return;
    // Without a threshold there is no quest reminder: read as 0 it would go off at once on every
    // pause.
    const std::optional<std::string> threshold = EnvironmentController::stringForKey(thresholdKey);
    if (!threshold || threshold->empty()) return;
    const float minutes = quests->MinutesUntilAllQuestsAreOffCooldown();
    if (minutes <= 0) return; // nothing cools down: nothing to announce
    // A cooldown equal to the setting still counts: with a setting of 30, 29.5 minutes schedules
    // nothing and 30 minutes schedules a reminder in 1800 seconds.
    if (minutes < EnvironmentController::floatForKey(thresholdKey)) return;
    setFutureNotificationAndroid(
        static_cast<double>(minutes) * 60.0,
        LocalizationController::stringForKey("local_notification_quests_regenerated"),
        platform::LocalNotification::SmallIcon::Star);
}

void LocalNotificationController::setFutureNotificationAndroid(
    double delaySeconds, std::string_view message, platform::LocalNotification::SmallIcon smallIcon) {
    // The id and the schedule call must come from the same scheduler, hence one reference for
    // both.
    platform::NotificationScheduler& where = scheduler();
    platform::LocalNotification notification;
    notification.id = where.nextId();
    notification.delaySeconds = delaySeconds;
    notification.message = std::string(message);
    notification.sound = true;
    notification.vibrate = true;
    notification.smallIcon = smallIcon;
    notification.colourR = notificationColour[0];
    notification.colourG = notificationColour[1];
    notification.colourB = notificationColour[2];
    notification.colourA = notificationColour[3];
    notification.largeIcon = "app_icon";
    notification.channelId = std::string(engine::SystemInfo::applicationIdentifier);
    notification.channelName = LocalizationController::stringForKey("itunes_title");
    where.schedule(notification);
}

void LocalNotificationController::resetBadgeNumber() {
    TiOSLocalNotifications::resetLocalNotificationBadge();
}

// Phones show due reminders themselves; the desktop's scheduler is asked now and then.
void LocalNotificationController::update() {
    // Unscaled time keeps deliveries going when the game's time scale is zero. The counter
    // restarts from 0, so checks are one second apart plus up to a frame.
    sinceDeliveryCheck += engine::Time::unscaledDeltaTime();
    if (sinceDeliveryCheck < deliveryCheckSeconds) return;
    sinceDeliveryCheck = 0;
    scheduler().deliverDue();
}

void LocalNotificationController::onDestroy() {
    // Pairs with the registration in bootstrap; the pause controller was given a raw pointer to
    // this object.
    ApplicationPauseController::deregisterForPauses(this);
}

// The completion runs after the controller's bootstrap has returned; with no controller the error
// is logged and the completion is not called.
void LocalNotificationControllerBooter::bootstrap(Completion completion) {
    LocalNotificationController* controller = LocalNotificationController::instanceIfPresent();
    if (controller == nullptr) {
        TDebug::LogError(
            "[LocalNotificationControllerBooter] Cannot find LocalNotificationController to boot it.");
        return;
    }
    controller->bootstrap();
    if (completion) completion();
}
