#pragma once
// The device's local notifications: reminders scheduled to appear after a delay, even while the
// game is in the background, and cancelled together. The desktop keeps them in a JSON-lines
// record and shows the due ones through the desktop's notification service
// (DesktopNotificationScheduler); tests record them (RecordingNotificationScheduler).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
    enum class SmallIcon { Coin, Star };

    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    bool sound = true;
    bool vibrate = true;
    SmallIcon smallIcon = SmallIcon::Coin;
    // 8-bit channels.
    uint8_t colourR = 255, colourG = 255, colourB = 255, colourA = 255;
    std::string largeIcon;
    std::string channelId;
    std::string channelName;

    static const char* smallIconName(SmallIcon icon) { return icon == SmallIcon::Coin ? "coin" : "star"; }
};

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    // A fresh id for the next notification.
    virtual int nextId() = 0;
    // Every pending notification of the game.
    virtual void cancelAll() = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
    // Shows the ones whose time has come. Phones do this themselves; the desktop does it while
    // the game runs (the game calls this now and then).
    virtual void deliverDue() {}
};

// Tests: every call is kept, nothing is shown.
class RecordingNotificationScheduler : public NotificationScheduler {
public:
    std::vector<LocalNotification> scheduled;
    // Every call in order: "cancelAll", "schedule <message>".
    std::vector<std::string> calls;

    int nextId() override { return ++lastId; }
    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;

private:
    int lastId = 0;
};

} // namespace platform
