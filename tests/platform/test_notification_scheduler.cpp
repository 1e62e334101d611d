// The desktop's local notifications: a JSON-lines record of what was scheduled and cancelled, and
// due reminders shown through the notification program.

#include "platform/notifications/DesktopNotificationScheduler.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/TempDir.h"
#include "tests/platform/FakeProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using platform::DesktopNotificationScheduler;
using platform::LocalNotification;

namespace {

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Reads the file afresh on each call, in the order written, so an index is also the order of
    // events. A malformed line makes parse throw, and a file that doesn't exist gives an empty
    // list.
    std::vector<nlohmann::json> records() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(folder.file("notes.jsonl"));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Takes the next id from the scheduler, so the first reminder of a test is 1 and the second 2.
    // The colour 255, 223, 34 with its alpha left at the default is recorded as "#FFDF22FF".
    LocalNotification reminder(DesktopNotificationScheduler& scheduler, std::string message, double delay) {
        LocalNotification n;
        n.id = scheduler.nextId();
        n.delaySeconds = delay;
        n.message = std::move(message);
        n.colourR = 255, n.colourG = 223, n.colourB = 34;
        n.largeIcon = "app_icon";
        n.channelId = "com.snorvy.quest";
        n.channelName = "Snorvy Quest";
        return n;
    }

    enginetest::TempDir folder;
    enginetest::LogRecorder log;
    // The time in milliseconds. The clock below reads it at each call, so a test moves time by
    // adding to it.
    int64_t now = 1'000'000;
    DesktopNotificationScheduler::Clock clock = [this] { return now; };
};

} // namespace

TEST_F(DesktopNotificationsTest, ScheduledAndCancelledRemindersAreRecordedAsJsonLines) {
    platformtest::FakeProgram sender(folder.path(), "notify-send");
    DesktopNotificationScheduler scheduler(folder.file("notes.jsonl"), clock, sender.program);
    scheduler.schedule(reminder(scheduler, "Come back!", 3600));
    LocalNotification star = reminder(scheduler, "Quests are ready", 60);
    star.smallIcon = LocalNotification::SmallIcon::Star;
    scheduler.schedule(star);
    scheduler.cancelAll();

    const auto lines = records();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "scheduled");
    EXPECT_EQ(lines[0]["id"], 1);
    EXPECT_EQ(lines[0]["message"], "Come back!");
    // 3600 s is 3,600,000 ms, so from 1,000,000 the reminder is due at 4,600,000.
    EXPECT_EQ(lines[0]["dueUtcMillis"], now + 3'600'000);
    // The first reminder leaves its small icon unset, so coin is the default.
    EXPECT_EQ(lines[0]["smallIcon"], "coin");
    EXPECT_EQ(lines[0]["smallIconColour"], "#FFDF22FF");
    EXPECT_EQ(lines[0]["largeIcon"], "app_icon");
    EXPECT_EQ(lines[1]["smallIcon"], "star");
    EXPECT_EQ(lines[2]["event"], "cancelled");
    EXPECT_EQ(lines[2]["ids"], (nlohmann::json{1, 2}));
    EXPECT_TRUE(scheduler.pending().empty());
    // Moves the time to 5,000,000, past both due times (4,600,000 and 1,060,000), so only the
    // cancellation can keep the reminders from showing.
    now += 4'000'000;
    scheduler.deliverDue();
    EXPECT_FALSE(sender.ran()) << "a cancelled reminder never shows";
}

TEST_F(DesktopNotificationsTest, ADueReminderIsShownOnceThroughTheNotificationProgram) {
    platformtest::FakeProgram sender(folder.path(), "notify-send");
    DesktopNotificationScheduler scheduler(folder.file("notes.jsonl"), clock, sender.program);
    scheduler.schedule(reminder(scheduler, "-Your quests; $(are) ready", 60));
    scheduler.deliverDue();
    EXPECT_FALSE(sender.ran());
    // Lands exactly on the due time of 1,060,000: a reminder is due at that moment, not only after
    // it.
    now += 60'000;
    scheduler.deliverDue();
    // The second call finds nothing left to deliver; a repeat would add a third record.
    scheduler.deliverDue();
    // The "--" ends the options, so a message that starts with a dash is taken as text. The shell
    // characters arrive unchanged.
    EXPECT_EQ(sender.arguments(), (std::vector<std::string>{"--app-name=Snorvy Quest", "--", "Snorvy Quest",
                                                            "-Your quests; $(are) ready"}));
    const auto lines = records();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "delivered");
    EXPECT_EQ(lines[1]["id"], 1);
}

TEST_F(DesktopNotificationsTest, WithoutTheNotificationProgramRemindersAreRecordedUndeliveredAndSaidOnce) {
    DesktopNotificationScheduler scheduler(folder.file("notes.jsonl"), clock, folder.file("no-notify-send"));
    // A delay of zero is due at once, so the clock needn't move.
    scheduler.schedule(reminder(scheduler, "one", 0));
    scheduler.schedule(reminder(scheduler, "two", 0));
    scheduler.deliverDue();
    const auto lines = records();
    // Two scheduled lines, then one undelivered line for each reminder, while the log carries a
    // single warning for both.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["event"], "undelivered");
    EXPECT_EQ(lines[2]["reason"], "not installed");
    EXPECT_EQ(lines[3]["message"], "two");
    EXPECT_EQ(log.count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "reminders need libnotify"));
}
