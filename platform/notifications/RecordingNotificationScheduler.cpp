/*
 * Keeps two lists: scheduled holds what would still be pending, while calls keeps its history
 * through cancelAll.
 */
#include "platform/notifications/NotificationScheduler.h"

namespace platform {

void RecordingNotificationScheduler::cancelAll() {
    scheduled.clear();
    calls.emplace_back("cancelAll");
}

void RecordingNotificationScheduler::schedule(const LocalNotification& notification) {
    scheduled.push_back(notification);
    calls.push_back("schedule " + notification.message);
}

} // namespace platform
