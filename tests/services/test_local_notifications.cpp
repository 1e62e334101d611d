// Reminders: the paced question, the answers, and the reminders scheduled at each pause.

#include "platform/notifications/NotificationScheduler.h"
#include "services/notifications/LocalNotificationController.h"
#include "state/time/DeviceClock.h"
#include "tests/progression/GuildFixture.h"
#include "ui/localisation/LocalizationController.h"

#include <gtest/gtest.h>

namespace {

// In milliseconds, the unit the manual clock is advanced by.
constexpr int64_t kHour = 3600 * 1000LL;

// Sets up a bootstrapped reminder controller whose scheduler only records. No permission is given
// at the start; a test that needs it calls agree first.
class LocalNotificationTest : public guildtest::GuildTest {
protected:
    LocalNotificationTest() {
        LocalNotificationController::useScheduler(scheduler);
        auto* texts = engine::GameObject::create("Texts")->addComponent<LocalizationController>();
        // Each key is its own text, so a recorded message names the key it was made from.
        for (const char* key : {"local_notification_day_1", "local_notification_day_3",
                                "local_notification_day_7", "local_notification_day_13",
                                "local_notification_day_22", "local_notification_quests_regenerated"})
            texts->currentLanguageDictionary[key] = key;
        texts->currentLanguageDictionary["itunes_title"] = "Snorvy Quest";
        controller = engine::GameObject::create("Reminders")->addComponent<LocalNotificationController>();
        controller->bootstrap();
    }
    ~LocalNotificationTest() override { LocalNotificationController::useScheduler(nullptr); }

    void agree() { controller->notificationPermissionWasGiven(); }
    // A board quest cooling down for this many more minutes.
    void coolingDown(float minutes) {
        // The time is fixed before the quest is stamped with it, so the whole cooldown still lies
        // ahead: a quest given 60 minutes has 60 left.
        setRealMinutes(100);
        quests->CurrentQuests = {boardQuest("Resting", QuestDefinition::nowRealMinutes(), minutes)};
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& n : scheduler->scheduled)
            out.push_back(n.message);
        return out;
    }

    std::shared_ptr<platform::RecordingNotificationScheduler> scheduler =
        std::make_shared<platform::RecordingNotificationScheduler>();
    LocalNotificationController* controller = nullptr;
};

} // namespace

TEST_F(LocalNotificationTest, TheQuestionWaitsThirtySixHoursAndEndsWithYesOrNo) {
    EXPECT_TRUE(controller->canShowPermissionPanel()) << "never asked";
    controller->tryShowPermissionPanel();
    EXPECT_FALSE(controller->canShowPermissionPanel());
    // Bootstrapping again shows that the wait is kept in the saved record and does not start
    // afresh with the controller.
    controller->bootstrap();
    DeviceClock::advanceManualClock(35 * kHour);
    EXPECT_FALSE(controller->canShowPermissionPanel());
    // 35 and 2 hours make 37, just past the thirty-six hour wait.
    DeviceClock::advanceManualClock(2 * kHour);
    EXPECT_TRUE(controller->canShowPermissionPanel()) << "a maybe asks again";

    // A no differs from an unanswered question: neither another bootstrap nor a thousand hours
    // brings the panel back.
    controller->userDeclined();
    controller->bootstrap();
    DeviceClock::advanceManualClock(1000 * kHour);
    EXPECT_FALSE(controller->canShowPermissionPanel());
}

TEST_F(LocalNotificationTest, EveryPauseWithAYesReplacesTheFiveReminders) {
    controller->prepareForPause();
    EXPECT_TRUE(scheduler->calls.empty()) << "nothing without a yes";
    agree();
    controller->prepareForPause();
    controller->prepareForPause();
    // Each pause makes six calls, one cancelAll and five reminders, so two pauses make twelve and
    // the second cancelAll is at index 6. Cancelling first is what keeps the reminders from piling
    // up, and the list below still has five.
    ASSERT_EQ(scheduler->calls.size(), 12u);
    EXPECT_EQ(scheduler->calls[6], "cancelAll");
    EXPECT_EQ(messages(), (std::vector<std::string>{"local_notification_day_1", "local_notification_day_3",
                                                    "local_notification_day_7", "local_notification_day_13",
                                                    "local_notification_day_22"}));
    const auto& first = scheduler->scheduled[0];
    // Tomorrow (the clock stands at noon UTC) at a whole hour from 11 to 16.
    const double hoursAhead = first.delaySeconds / 3600.0;
    // From noon to 11 the next day is 23 hours, and to 16 it is 28.
    EXPECT_GE(hoursAhead, 23.0);
    EXPECT_LE(hoursAhead, 28.0);
    EXPECT_DOUBLE_EQ(hoursAhead, std::round(hoursAhead));
    // The gap is a whole number of days to the second, so the first and the last reminder fall at
    // the same hour of the day.
    EXPECT_DOUBLE_EQ(scheduler->scheduled[4].delaySeconds - first.delaySeconds, 22 * 24 * 3600.0);
    EXPECT_EQ(first.colourG, 223);
    EXPECT_EQ(first.largeIcon, "app_icon");
    EXPECT_EQ(first.channelId, "com.snorvy.quest");
    EXPECT_EQ(first.channelName, "Snorvy Quest");
    // Reminders need ids of their own so that they can stand side by side.
    EXPECT_NE(first.id, scheduler->scheduled[1].id);
}

TEST_F(LocalNotificationTest, TheQuestReminderNeedsItsThresholdAndACooldown) {
    agree();
    struct Case {
        const char* threshold; // nullptr: the key is missing
        float cooldown;
        bool reminder;
    } cases[] = {
        {nullptr, 90, false}, {"60", 60, true}, {"60", 59, false}, {"0", 0, false}, {"0", 5, true},
    };
    // Settings stay from case to case, so the one with the missing key has to come first. A
    // cooldown equal to the threshold is enough, 60 against 60, while 59 is not. With a threshold
    // of 0, a quest with no cooldown left still gets no reminder.
    for (const Case& c : cases) {
        if (c.threshold) setTuning(LocalNotificationController::thresholdKey, c.threshold);
        coolingDown(c.cooldown);
        controller->prepareForPause();
        // Five daily reminders and the quest's own make six. Each pause replaces the list, so the
        // count does not carry over to the next case.
        const bool scheduled = scheduler->scheduled.size() == 6;
        EXPECT_EQ(scheduled, c.reminder) << (c.threshold ? c.threshold : "missing") << " " << c.cooldown;
        if (scheduled) {
            EXPECT_EQ(scheduler->scheduled[5].message, "local_notification_quests_regenerated");
            EXPECT_EQ(scheduler->scheduled[5].smallIcon, platform::LocalNotification::SmallIcon::Star);
            // The delay is the cooldown in seconds, so 60 minutes become 3600, with one second
            // allowed for rounding.
            EXPECT_NEAR(scheduler->scheduled[5].delaySeconds, c.cooldown * 60.0, 1.0);
        }
    }
}

TEST_F(LocalNotificationTest, AnUnreadableRecordReadsAsNeverAsked) {
    // The broken record is written straight into the player's state, and the bootstrap then has to
    // read it. Neither a yes nor a no may come out of it, so the question can be asked again.
    GameStateController::setPlayerStringForKey(LocalNotificationController::stateKey, "x,y");
    controller->bootstrap();
    EXPECT_FALSE(controller->userAgreedToNotifications);
    EXPECT_FALSE(controller->userDeclinedPermission);
    EXPECT_TRUE(controller->canShowPermissionPanel());
}
