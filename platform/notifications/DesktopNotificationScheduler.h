#pragma once
// Local notifications on a desktop. Each scheduled and cancelled reminder is appended as one JSON
// line to a record in the documents folder ("scheduled", "cancelled", "delivered" and
// "undelivered" events), so a run can be checked afterwards. While the game runs, a reminder that
// has come due is shown through the desktop's notification service: libnotify's notify-send,
// started without a shell. Without it the reminder is recorded as undelivered and the game says
// once that reminders need libnotify.
//
// Pending reminders live in memory: like a phone that was switched off, a game that has quit shows
// nothing.

#include "platform/analytics/JsonLinesFile.h"
#include "platform/notifications/NotificationScheduler.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class DesktopNotificationScheduler : public NotificationScheduler {
public:
    using Clock = std::function<int64_t()>; // UTC milliseconds
    static constexpr const char* recordFileName = "local-notifications.jsonl";

    // recordPath: the JSON-lines record. clock: the wall clock reminders are due by (the device's
    // by default). sender: the program that shows a notification.
    DesktopNotificationScheduler(std::filesystem::path recordPath, Clock clock = {},
                                 std::string sender = "notify-send");

    int nextId() override { return ++lastId; }
    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;
    void deliverDue() override;

    struct Pending {
        LocalNotification notification;
        int64_t dueUtcMillis = 0;
    };
    const std::vector<Pending>& pending() const { return waiting; }
    const std::filesystem::path& recordPath() const { return record.path(); }

private:
    void deliver(const Pending& reminder);

    JsonLinesFile record;
    Clock clock;
    std::string sender;
    std::vector<Pending> waiting;
    int lastId = 0;
    bool senderMissingReported = false;
};

} // namespace platform
