/*
 * Keeps reminders in memory until their time and logs what becomes of each. schedule turns a delay
 * into an absolute due time, and deliverDue, which has to be called repeatedly, takes the due ones
 * out of waiting and passes them to deliver, which starts the sender program. Methods flush the
 * record once their lines are appended; deliver leaves that to deliverDue, so a batch is flushed
 * once.
 */
#include "platform/notifications/DesktopNotificationScheduler.h"

#include "engine/core/Log.h"
#include "platform/process/DetachedProgram.h"
#include "platform/time/SystemClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// The buffer fits exactly: "#", eight hex digits and the terminator. The channels are 8-bit, so
// none needs more than two digits.
std::string colourText(const LocalNotification& n) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", n.colourR, n.colourG, n.colourB, n.colourA);
    return text;
}

nlohmann::json describe(const LocalNotification& n) {
    return {{"id", n.id},
            {"delaySeconds", n.delaySeconds},
            {"title", n.title},
            {"message", n.message},
            {"sound", n.sound},
            {"vibrate", n.vibrate},
            {"smallIcon", LocalNotification::smallIconName(n.smallIcon)},
            {"smallIconColour", colourText(n)},
            {"largeIcon", n.largeIcon},
            {"channelId", n.channelId},
            {"channelName", n.channelName}};
}

} // namespace

// An empty clock is replaced by utcNowMillis, so the other methods can call it unchecked.
DesktopNotificationScheduler::DesktopNotificationScheduler(std::filesystem::path recordPath, Clock clock,
                                                           std::string sender)
    : record(std::move(recordPath)), clock(clock ? std::move(clock) : Clock(utcNowMillis)),
      sender(std::move(sender)) {}

void DesktopNotificationScheduler::cancelAll() {
    // The ids are gathered before the list is cleared. With nothing waiting, the event is still
    // recorded, with an empty array.
    nlohmann::json ids = nlohmann::json::array();
    for (const Pending& reminder : waiting)
        ids.push_back(reminder.notification.id);
    waiting.clear();
    record.append({{"event", "cancelled"}, {"ids", ids}});
    record.flush();
}

void DesktopNotificationScheduler::schedule(const LocalNotification& notification) {
    // A delay that is not a number, or one in the past, is due at once.
    const double delay =
        std::isfinite(notification.delaySeconds) ? std::max(0.0, notification.delaySeconds) : 0.0;
    const double dueMillis = static_cast<double>(clock()) + delay * 1000.0;
    // Converting a double beyond the range of int64_t is undefined, so a huge delay is capped at
    // 9.0e15 ms, a value a double still holds exactly.
    Pending reminder{notification, static_cast<int64_t>(std::min(dueMillis, 9.0e15))};
    nlohmann::json line = describe(notification);
    line["event"] = "scheduled";
    line["dueUtcMillis"] = reminder.dueUtcMillis;
    record.append(std::move(line));
    record.flush();
    waiting.push_back(std::move(reminder));
}

void DesktopNotificationScheduler::deliverDue() {
    if (waiting.empty()) return;
    const int64_t now = clock();
    std::vector<Pending> due;
    // A reminder is moved from only when it is also erased, so those that stay are intact. They
    // leave waiting before delivery, so a failed one is not tried again.
    std::erase_if(waiting, [&](Pending& reminder) {
        if (reminder.dueUtcMillis > now) return false;
        due.push_back(std::move(reminder));
        return true;
    });
    // The list is in scheduling order; after a pause several may be due together and are shown by
    // due time. Equal times keep the scheduling order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.dueUtcMillis < b.dueUtcMillis; });
    for (const Pending& reminder : due)
        deliver(reminder);
    if (!due.empty()) record.flush();
}

void DesktopNotificationScheduler::deliver(const Pending& reminder) {
    const LocalNotification& n = reminder.notification;
    // The message is the body; notify-send needs a summary, so an untitled reminder uses the
    // channel's name (the game's name).
    const std::string summary = !n.title.empty()         ? n.title
                                : !n.channelName.empty() ? n.channelName
                                                         : n.message;
    // The "--" ends the options, so a title that starts with "-" is read as text.
    std::vector<std::string> arguments = {
        "--app-name=" + (n.channelName.empty() ? n.channelId : n.channelName), "--", summary};
    // When the message already serves as the summary it isn't passed a second time.
    if (summary != n.message) arguments.push_back(n.message);
    const ProgramStart start = startDetachedProgram(sender, arguments);
    // Started means the program was launched; its exit status is not looked at, so "delivered"
    // says no more than that.
    if (start.started) {
        record.append({{"event", "delivered"}, {"id", n.id}, {"message", n.message}});
        return;
    }
    record.append(
        {{"event", "undelivered"}, {"id", n.id}, {"message", n.message}, {"reason", start.failure}});
    // The record gets a line for every failure, the log a single warning per scheduler.
    if (!senderMissingReported) {
        senderMissingReported = true;
        engine::Log::warning("[DesktopNotificationScheduler] Could not show a reminder: " + sender + " " +
                             start.failure + " (reminders need libnotify's notify-send)");
    }
}

} // namespace platform
