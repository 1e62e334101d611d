#pragma once
// Reminders to come back. The player is asked once whether the game may send them (asked again
// 36 hours after a "maybe"); with a yes, every move to the background replaces the pending
// reminders by five to come back (tomorrow at a random whole hour from 11 to 16, then 3, 7, 13
// and 22 days later) and one that the guild's quests are ready again, when their cooldowns run
// at least "min minutes of quest cooldown for notification" (none without that setting, none
// while nothing cools down).
//
// Player key "locln", a list: flags (declined 1, agreed 2), the time the question was last shown.

#include "engine/core/Handle.h"
#include "foundation/boot/BootableComponent.h"
#include "foundation/helpers/DateTime.h"
#include "foundation/singletons/SingletonComponent.h"
#include "platform/notifications/NotificationScheduler.h"
#include "state/containers/GameStateList.h"
#include "state/pause/IPauseable.h"

#include <memory>
#include <string>

class LocalNotificationController : public SingletonComponent<LocalNotificationController>,
                                    public IPauseable {
public:
    static constexpr const char* stateKey = "locln";
    static constexpr const char* permissionGroup = "LocalNotificationPermission";
    static constexpr const char* thresholdKey = "min minutes of quest cooldown for notification";
    static constexpr double hoursBetweenQuestions = 36;
    static constexpr float deliveryCheckSeconds = 1;
    // Both RGBA 255, 223, 34, 255.
    static constexpr uint8_t notificationColour[4] = {255, 223, 34, 255};

    bool userDeclinedPermission = false;
    bool userAgreedToNotifications = false;
    std::unique_ptr<GameStateList> stateList;
    DateTime lastPromptedDate = neverPrompted();
    // The group the question came over; the answer goes back there.
    std::string returnGroup;

    // Where reminders are scheduled; none (the default) means the desktop's scheduler in the
    // documents folder.
    static void useScheduler(std::shared_ptr<platform::NotificationScheduler> scheduler);
    static platform::NotificationScheduler& scheduler();
    static DateTime neverPrompted() { return DateTime::fromCivil(1, 1, 1); }

    void bootstrap();
    bool canShowPermissionPanel() const;
    void tryShowPermissionPanel();
    void userDeclined();
    void notificationPermissionWasGiven();
    void saveState();

    void prepareForPause() override;
    void appDidReturnFromPause() override;
    void registerStandardNotifications();
    void registerSpecialNotifications();
    void setFutureNotificationAndroid(double delaySeconds, std::string_view message,
                                      platform::LocalNotification::SmallIcon smallIcon);
    static void resetBadgeNumber();

    // Brings the answer back to the group the question came over.
    void returnFromPermission();

    void update() override;
    void onDestroy() override;

private:
    float sinceDeliveryCheck = 0;
};

class LocalNotificationControllerBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
