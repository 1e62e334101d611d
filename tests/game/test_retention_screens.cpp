// The reasons to come back on the game's real scenes: achievements listed and collected on their
// screen, the daily gift, the reminder question with the reminders a pause schedules, and the
// rate-me question.

#include "devtools/autotest/AutotestController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "platform/links/LinkOpener.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/bus/ProgressionMessages.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/daily/DailyRewardPanel.h"
#include "progression/links/SystemBrowser.h"
#include "progression/quests/QuestController.h"
#include "progression/rateme/RateMeController.h"
#include "progression/screens/LevelSelectDisplay.h"
#include "progression/screens/LevelSelectPanel.h"
#include "progression/screens/OptionsPanel.h"
#include "services/notifications/LocalNotificationController.h"
#include "state/clock/TimeController.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class RetentionScreensTest : public RealSceneTest {
protected:
    ~RetentionScreensTest() override { SystemBrowser::use(nullptr); }

    // A player past the training and the first quest who knows every potion, back on the title
    // screen, with `coins` earned so far.
    void returningPlayer(int coins = 0) {
        bootAsReturningPlayer("hero_ranger_1", [coins] {
            for (TutorialStep done :
                 {TutorialStep::FirstQuest, TutorialStep::SpecialStrength, TutorialStep::SpecialShield,
                  TutorialStep::SpecialLightning, TutorialStep::SpecialIce})
                TutorialProgress::CompleteTutorialStep(done);
            if (coins > 0) PlaytimeOverseer::instance()->increaseCoins(coins);
        });
        SystemBrowser::use(browser);
    }
    static AchievementHandler& tracker(const char* id) {
        AchievementHandler* handler = AchievementController::instance()->handlerWithID(id);
        EXPECT_NE(handler, nullptr) << id;
        return *handler;
    }
    bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    std::vector<nlohmann::json> reminderRecords() {
        std::vector<nlohmann::json> out;
        std::ifstream in(game().documentsDir() + "/local-notifications.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    void pauseAndReturn() {
        game().engine().sendApplicationPause(true);
        step(2);
        game().engine().sendApplicationPause(false);
        step(2);
    }

    testsupport::FightBot& fighter() {
        if (!bot_) bot_ = std::make_unique<testsupport::FightBot>();
        return *bot_;
    }
    bool fightUntil(const std::function<bool()>& done, int frames) {
        return fighter().playUntil(game(), done, frames);
    }
    bool waitFor(const char* panel, int frames = 600) {
        for (int i = 0; i < frames && !showing(panel); ++i)
            step();
        return showing(panel);
    }
    // Options, then achievements, as the player goes there; false when the screen never showed.
    bool openAchievements() {
        press("OptionsButton");
        if (!waitFor("OptionsMenu", 60)) return false;
        step(40);
        press("AchievementsButton");
        if (!waitFor("AchievementPanel", 60)) return false;
        step(40);
        return true;
    }
    // Taps away the award panels until none shows; how many there were.
    int closeAwards(int most = 6) {
        int closed = 0;
        for (; closed < most; ++closed) {
            bool any = false;
            for (int f = 0; f < 120 && !any; ++f) {
                any = showing("AwardPanelCoins") || showing("AwardPanelSpecialAbility") ||
                      showing("FullscreenSpecialAbilityTutorial");
                if (!any) step();
            }
            if (!any) break;
            step(30);
            tap(270, 480);
            step(40);
        }
        return closed;
    }
    // Starts a wilds run from the level list's row of that campfire level.
    void playWildsFrom(int level) {
        press("WildsButton");
        step(40);
        for (LevelSelectDisplay* row : engine::findObjectsOfType<LevelSelectDisplay>())
            if (row->myLevel() == level)
                for (engine::Button* button : row->gameObject()->getComponentsInChildren<engine::Button>())
                    tapOn(button->gameObject());
        step(2);
    }

    std::unique_ptr<testsupport::FightBot> bot_;
    std::shared_ptr<platform::RecordingLinkOpener> browser =
        std::make_shared<platform::RecordingLinkOpener>();
};

} // namespace

// A run from the second camp completes "First Steps" on the way, ends in a miss, and fills the
// target bar at the game over screen; the achievement is collected on its screen and paid once,
// also when the game is killed right after the tap.
TEST_F(RetentionScreensTest, AnAchievementCompletedInPlayIsPaidOnceAndTheRunFillsTheTargetBar) {
    returningPlayer();
    LevelSelectPanel::UnlockLevel(6);
    PlaytimeOverseer* driver = PlaytimeOverseer::instance();
    driver->setTargetProgressionCurrentCount(36); // four hits short of the first goal of 40
    playWildsFrom(6);
    ASSERT_EQ(driver->currentLevel(), 6);
    EXPECT_FALSE(tracker("ach_wilds_1").isComplete());

    ASSERT_TRUE(fightUntil([this] { return notified(kAchievementDidComplete); }, 3000));
    EXPECT_TRUE(tracker("ach_wilds_1").needsToBeCollected()) << "reaching level 7 completed 6 levels";
    step(30);
    EXPECT_TRUE(showing("PopupNotifier")) << "the player is told at once";

    // The hero stops striking: a miss, no continue, the game over screen.
    fighter().striking = false;
    ASSERT_TRUE(fightUntil([this] { return showing("ContinuePanel") || showing("GameOverPanel"); }, 2000));
    if (showing("ContinuePanel")) press("NoThanksButton");
    ASSERT_TRUE(waitFor("GameOverPanel"));
    const int potions = driver->getSpecialAbilityBalance(SpecialAbilityType::Strength) +
                        driver->getSpecialAbilityBalance(SpecialAbilityType::Shield) +
                        driver->getSpecialAbilityBalance(SpecialAbilityType::Lightning) +
                        driver->getSpecialAbilityBalance(SpecialAbilityType::Ice);
    ASSERT_TRUE(waitFor("AwardPanelSpecialAbility", 300)) << "a full bar pays a potion";
    EXPECT_EQ(driver->targetProgressionsCompleted(), 1);
    EXPECT_EQ(driver->targetProgressionCurrentCount(), 0);
    EXPECT_EQ(driver->getSpecialAbilityBalance(SpecialAbilityType::Strength) +
                  driver->getSpecialAbilityBalance(SpecialAbilityType::Shield) +
                  driver->getSpecialAbilityBalance(SpecialAbilityType::Lightning) +
                  driver->getSpecialAbilityBalance(SpecialAbilityType::Ice),
              potions + 1);
    EXPECT_GE(closeAwards(), 1);
    step(40);
    expectGolden("game_over_target_bar_en");
    EXPECT_TRUE(find("AchievementBadge") != nullptr) << "the options button says something waits";

    step(60); // and slides away
    ASSERT_TRUE(openAchievements());
    expectGolden("achievements_collect_en");

    const int coins = driver->coinCount();
    press("CollectButton");
    step(2);
    EXPECT_EQ(driver->coinCount(), coins + 50);
    EXPECT_TRUE(tracker("ach_wilds_1").isCompleteAndCollected());
    EXPECT_TRUE(tracker("ach_wilds_2").hasStarted()) << "the chain goes on";
    EXPECT_EQ(game().postCount(kAchievementWasCollected), 1);

    // Killed before the coin panel was even tapped away.
    restart(RealScenes::Ending::Kill);
    step(60);
    driver = PlaytimeOverseer::instance();
    EXPECT_EQ(driver->coinCount(), coins + 50) << "paid once, and kept";
    EXPECT_TRUE(tracker("ach_wilds_1").isCompleteAndCollected());
    EXPECT_FALSE(AchievementController::instance()->hasUncollectedAchievements());
    // The coin panel the kill interrupted waits for the guild: the title shows nothing, the board
    // shows it again, and showing it pays nothing more.
    EXPECT_EQ(closeAwards(), 0) << "the title announces nothing";
    press("PlayButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    ASSERT_TRUE(waitFor("FullScreenMessage", 120)) << "the guild introduces itself first";
    step(40);
    tap(270, 480);
    step(40);
    EXPECT_FALSE(showing("FullScreenMessage"));
    EXPECT_TRUE(waitFor("AwardPanelCoins", 120)) << "the interrupted coins come back at the board";
    EXPECT_EQ(closeAwards(), 1);
    EXPECT_EQ(driver->coinCount(), coins + 50);
    EXPECT_EQ(closeAwards(), 0) << "and only once";
}

TEST_F(RetentionScreensTest, TheAchievementsScreenListsWhatIsUnderWay) {
    returningPlayer(320);
    EXPECT_EQ(tracker("ach_coins_1").count(), 320) << "the coins earned so far count at once";
    ASSERT_TRUE(openAchievements());
    expectGolden("achievements_en");
    press("CloseButton");
    step(40);
    EXPECT_TRUE(showing("OptionsMenu")) << "back to the options it came from";
    press("CreditsButton");
    step(40);
    press("ReportBugButton");
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_EQ(browser->opened[0].rfind("https://snorvyquest.example/bug?version=1.0.0", 0), 0u)
        << browser->opened[0];
}

TEST_F(RetentionScreensTest, TheReminderQuestionGoesBackToItsScreenAndAPauseSchedulesTheReminders) {
    returningPlayer();
    press("OptionsButton");
    step(40);
    LocalNotificationController* reminders = LocalNotificationController::instance();
    ASSERT_TRUE(reminders->canShowPermissionPanel());
    reminders->tryShowPermissionPanel();
    step(40);
    ASSERT_TRUE(showing("LocalNotificationPermission"));
    expectGolden("reminder_question_en");
    press("YesButton");
    step(40);
    EXPECT_TRUE(showing("OptionsMenu")) << "the answer goes back where the question came over";
    EXPECT_FALSE(reminders->canShowPermissionPanel());

    pauseAndReturn();
    const std::vector<nlohmann::json> lines = reminderRecords();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0]["event"], "cancelled");
    const std::vector<std::string> expected = {
        "Your daily gift is waiting for you!", "The Wilds miss you, hero. Come back for a fight!",
        "A week without you! The monsters are getting bold.", "The guild has kept your quests warm. Ready?",
        "Snorvy Quest is not the same without you. Come back for a gift!"};
    // The first comes tomorrow at a daytime hour, the others 3, 7, 13 and 22 days after it.
    const double first = lines[1].value("delaySeconds", -1.0);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 48 * 3600);
    const int daysAfter[] = {0, 3, 7, 13, 22};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i + 1]["event"], "scheduled");
        EXPECT_EQ(lines[i + 1]["message"], expected[i]);
        EXPECT_EQ(lines[i + 1]["channelName"], "Snorvy Quest");
        EXPECT_NEAR(lines[i + 1].value("delaySeconds", -1.0), first + daysAfter[i] * 86400.0, 1.0)
            << expected[i];
    }
    const float cooling = QuestController::instance()->MinutesUntilAllQuestsAreOffCooldown();
    const bool questReminder =
        lines.size() > 6 && lines[6]["message"] == "New quests are ready at the guild!";
    EXPECT_EQ(questReminder, cooling >= 30) << cooling << " minutes of cooldown";

    restart();
    EXPECT_FALSE(LocalNotificationController::instance()->canShowPermissionPanel()) << "the yes is kept";
}

TEST_F(RetentionScreensTest, TheRateMeQuestionOpensTheStoreOrIsDeclinedForGood) {
    returningPlayer();
    EnvironmentController::addEnvironmentValueForKey(
        "https://play.google.com/store/apps/details?id=com.snorvy.quest", kAppReviewUrlKey);
    ASSERT_TRUE(RateMeController::instance()->canShowRatePanel());
    MenuController::callUIWithReturn("RateMePanel", {}, "FitoutPanel");
    step(40);
    ASSERT_TRUE(showing("RateMePanel"));
    expectGolden("rate_me_en");
    EXPECT_FALSE(RateMeController::instance()->canShowRatePanel()) << "asked: the next question waits";
    press("RateButton");
    step(40);
    EXPECT_EQ(browser->opened,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.snorvy.quest"});
    EXPECT_TRUE(showing("FitoutPanel"));
    EXPECT_TRUE(RateMeController::instance()->shouldRewardUser());
}

TEST_F(RetentionScreensTest, TheDailyGiftShowsTheDaysAroundToday) {
    returningPlayer();
    GameStateController::setPlayerIntForKey(DailyRewardPanel::daysCollectedKey, 3);
    GameStateController::setPlayerIntForKey(DailyRewardPanel::lastCollectionDateKey,
                                            TimeController::GetTodayInt() - 1);
    // As the daily gift's offer tile opens it.
    MenuController::callUIWithReturn(DailyRewardPanel::panelName, {}, "FitoutPanel");
    step(40);
    ASSERT_TRUE(showing(DailyRewardPanel::panelName));
    expectGolden("daily_reward_en");
}

// The gift is once a calendar day: a second look the same day pays nothing, a day later pays the
// next day's gift (and asks about reminders), and a clock set back a day pays nothing again.
TEST_F(RetentionScreensTest, TheDailyGiftPaysOnceADayWhicheverWayTheClockMoves) {
    constexpr int64_t kDay = 24 * 3600 * 1000;
    returningPlayer();
    // As the daily gift's offer tile opens it.
    auto openGift = [this] {
        MenuController::callUIWithReturn(DailyRewardPanel::panelName, {}, "FitoutPanel");
        return waitFor(DailyRewardPanel::panelName, 60);
    };
    auto coins = [] { return PlaytimeOverseer::instance()->coinCount(); };
    const int start = coins();

    ASSERT_TRUE(openGift());
    step(40);
    press("CollectButton");
    EXPECT_EQ(closeAwards(), 1);
    EXPECT_EQ(coins(), start + 25);
    EXPECT_FALSE(showing("LocalNotificationPermission")) << "not after the first gift";
    press("CloseButton");
    step(40);
    ASSERT_TRUE(openGift());
    EXPECT_EQ(find("CollectButton"), nullptr) << "taken today";
    EXPECT_NE(find("Collected"), nullptr);
    step(40);
    expectGolden("daily_reward_collected_en");

    game().moveClock(kDay);
    restart();
    ASSERT_TRUE(DailyRewardPanel::hasDailyRewardToCollect());
    ASSERT_TRUE(openGift());
    step(40);
    press("CollectButton");
    EXPECT_EQ(closeAwards(), 1);
    EXPECT_EQ(coins(), start + 25 + 50) << "the second day's gift";
    EXPECT_TRUE(waitFor("LocalNotificationPermission", 60))
        << "the reminder question follows the second gift";

    game().moveClock(-kDay);
    restart();
    EXPECT_FALSE(DailyRewardPanel::hasDailyRewardToCollect());
    ASSERT_TRUE(openGift());
    EXPECT_EQ(find("CollectButton"), nullptr);
    EXPECT_EQ(coins(), start + 75);
    EXPECT_EQ(GameStateController::playerIntForKey(DailyRewardPanel::daysCollectedKey, 0), 2);
}

namespace {
class RetentionScreensArabicTest : public RetentionScreensTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.language = "Arabic";
        return o;
    }
};
} // namespace

// Right to left: the medal, the texts and the reward swap sides and nothing runs over.
TEST_F(RetentionScreensArabicTest, TheAchievementsScreenReadsRightToLeft) {
    returningPlayer(320);
    PlaytimeOverseer::instance()->increaseCoins(180); // "Pocket Money" reached
    step(30);
    EXPECT_TRUE(showing("PopupNotifier"));
    for (int i = 0; i < 600 && showing("PopupNotifier"); ++i) // the banner passes
        step();
    step(60); // and slides away
    ASSERT_TRUE(openAchievements());
    expectGolden("achievements_ar");
}

namespace {
class RetentionBotTest : public RetentionScreensTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-autoTestingMode", "yes", "-sendAnalytics", "yes"};
        return o;
    }
    std::vector<nlohmann::json> analyticsEvents(std::string_view name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(game().documentsDir() + "/analytics-engine.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("event", "") == name) out.push_back(std::move(event));
        }
        return out;
    }
};
} // namespace

// Once the bot is in the options, it goes on to the achievements and collects what waits there;
// the coins are logged as acquired from an achievement.
TEST_F(RetentionBotTest, TheBotCollectsAWaitingAchievementAndItsCoinsAreLogged) {
    // Prepared with the bot held back (the back-quote key switches it), so it starts in the options.
    auto holdBot = [this] {
        if (AutotestController::instance()->autotesterActive) game().pressKey(engine::KeyCode::BackQuote);
    };
    boot();
    holdBot();
    for (TutorialStep done :
         {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1, TutorialStep::TargetDummy2,
          TutorialStep::TargetDummy3, TutorialStep::FirstQuest})
        TutorialProgress::CompleteTutorialStep(done);
    AvatarController::instance()->unlockAvatarBody("hero_ranger_1", 1);
    AvatarController::setCurrentAvatarBody("hero_ranger_1", true);
    PlaytimeOverseer::instance()->increaseCoins(500);
    step(60);
    restart();
    holdBot();
    ASSERT_TRUE(tracker("ach_coins_1").needsToBeCollected());
    MenuController::showUI(OptionsPanel::panelName);
    step(40);
    game().pressKey(engine::KeyCode::BackQuote);
    ASSERT_TRUE(AutotestController::instance()->autotesterActive);
    for (int i = 0; i < 60 * 30 && !tracker("ach_coins_1").isCompleteAndCollected(); ++i)
        step();
    EXPECT_TRUE(game().logged("[AUTOPLAYER] click button: AchievementsButton"));
    ASSERT_TRUE(tracker("ach_coins_1").isCompleteAndCollected());
    step(60);
    bool logged = false;
    for (const nlohmann::json& event : analyticsEvents("EVENT_CURRENCY_ACQUIRED_COINS"))
        logged = logged || (event["parameters"].value("Source", "") == "achievement" &&
                            event["parameters"].value("AmountAcquired", 0) == 100);
    EXPECT_TRUE(logged) << "100 coins from \"achievement\"";
}
