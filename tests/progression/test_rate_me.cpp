// The rate-me prompt's pacing and answers, and the link buttons.

#include "platform/links/LinkOpener.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/links/SystemBrowser.h"
#include "progression/rateme/MenuButtonOpenURL.h"
#include "progression/rateme/RateMeController.h"
#include "progression/rateme/RateMeHooks.h"
#include "state/device/DeviceInfo.h"
#include "state/time/DeviceClock.h"
#include "tests/progression/GuildFixture.h"

#include <gtest/gtest.h>

namespace {

// Takes RateMeController through its prompt cycle: shown, declined, agreed, paid and reopened by a
// new version. The fixture puts a recording link opener in the browser's place and supplies the
// tuning values. Calling restart bootstraps the same controller again, so answers have to come
// back from the player state. Time moves only by hand through DeviceClock, in the milliseconds
// this constant counts. The last two tests press MenuButtonOpenURL, which shares the browser and
// the tuning.
constexpr int64_t kHour = 3600 * 1000LL;

class RateMeTest : public guildtest::GuildTest {
protected:
    // The browser and the tuning are in place before bootstrap, so the controller starts against
    // them. Bundle 1.4.2, 50 coins and a store address are the baseline that tests vary.
    RateMeTest() {
        addAwardPanels();
        SystemBrowser::use(browser);
        setTuning(kBundleVersionKey, "1.4.2");
        setTuning(kCoinsForRateUsKey, "50");
        setTuning(kAppReviewUrlKey, "https://store.example/snorvy");
        rateMe = engine::GameObject::create("RateMe")->addComponent<RateMeController>();
        rateMe->bootstrap();
    }
    // The browser and the hooks are shared statics that outlive a test. Hooks left in place would
    // still refer to locals of the finished test, which some lambdas capture by reference.
    ~RateMeTest() override {
        SystemBrowser::use(nullptr);
        RateMeHooks::current() = RateMeHooks{};
    }
    // The next run of the game over the same player state.
    void restart() { rateMe->bootstrap(); }

    // The initializer runs before the constructor's body, which hands this object to
    // SystemBrowser.
    std::shared_ptr<platform::RecordingLinkOpener> browser =
        std::make_shared<platform::RecordingLinkOpener>();
    RateMeController* rateMe = nullptr;
};

} // namespace

TEST(RateMeVersion, AVersionIsItsMajorAndMinorNumber) {
    EXPECT_EQ(RateMeController::choppedVersion("1.4.2"), RateMeController::choppedVersion("1.4.7"));
    EXPECT_NE(RateMeController::choppedVersion("1.4.2"), RateMeController::choppedVersion("1.5.0"));
    // The cut is made at the dots, not after a fixed number of characters: the first three of
    // 1.10.0 would give 1.1 and match 1.1.0.
    EXPECT_NE(RateMeController::choppedVersion("1.10.0"), RateMeController::choppedVersion("1.1.0"));
    EXPECT_EQ(RateMeController::choppedVersion("2"), "2");
}

TEST_F(RateMeTest, ThePromptComesBackEveryThirtySixHoursUntilAnswered) {
    EXPECT_TRUE(rateMe->canShowRatePanel()) << "never prompted";
    rateMe->promptWasShown();
    restart();
    // 35 hours is still inside the wait; one more lands exactly on 36, so the boundary itself
    // already allows the prompt.
    DeviceClock::advanceManualClock(35 * kHour);
    EXPECT_FALSE(rateMe->canShowRatePanel());
    DeviceClock::advanceManualClock(1 * kHour);
    EXPECT_TRUE(rateMe->canShowRatePanel());

    setTuning(kAppReviewUrlKey, "");
    EXPECT_FALSE(rateMe->canShowRatePanel()) << "nowhere to rate";
    // Restored so that the refusal below can come only from the player's answer.
    setTuning(kAppReviewUrlKey, "https://store.example/snorvy");

    rateMe->userDeclined();
    restart();
    setTuning(kBundleVersionKey, "2.0.0");
    EXPECT_FALSE(rateMe->canShowRatePanel()) << "declined, whatever the version";
}

TEST_F(RateMeTest, AgreeingOpensTheStoreAndPaysOnceOnReturnUntilTheVersionChanges) {
    rateMe->userAgreedToRate();
    RateMeController::showRateMeSite();
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://store.example/snorvy"});
    // The debt has to survive a new run, since the player leaves the game for the store.
    restart();
    EXPECT_TRUE(rateMe->shouldRewardUser());
    const int coins = overseer->coinCount();
    rateMe->rewardUser();
    EXPECT_EQ(overseer->coinCount(), coins + 50);
    EXPECT_FALSE(rateMe->shouldRewardUser());
    EXPECT_FALSE(rateMe->canShowRatePanel());
    // 1.4.9 shortens to the same version as the rated 1.4.2 and stays quiet; 1.5.0 does not and
    // reopens the prompt.
    setTuning(kBundleVersionKey, "1.4.9");
    EXPECT_FALSE(rateMe->canShowRatePanel());
    setTuning(kBundleVersionKey, "1.5.0");
    EXPECT_TRUE(rateMe->canShowRatePanel());
}

TEST_F(RateMeTest, WithThePlatformsOwnPromptNoRewardIsOwedAndNoPageOpens) {
    bool asked = false;
    RateMeHooks::current().canRequestAppStoreReview = [] { return true; };
    // The assignment both records the call and supplies the true result.
    RateMeHooks::current().tryRequestAppStoreReview = [&] { return asked = true; };
    rateMe->userAgreedToRate();
    RateMeController::showRateMeSite();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(browser->opened.empty());
    EXPECT_FALSE(rateMe->shouldRewardUser());
}

TEST_F(RateMeTest, ARewardOfNothingStillClearsTheDebt) {
    setTuning(kCoinsForRateUsKey, "0");
    rateMe->userAgreedToRate();
    const int coins = overseer->coinCount();
    // Nothing is added to the balance, yet the debt must go, or the player would be owed a reward
    // for ever.
    rateMe->rewardUser();
    EXPECT_EQ(overseer->coinCount(), coins);
    EXPECT_FALSE(rateMe->shouldRewardUser());
}

TEST_F(RateMeTest, AnUnreadablePromptDateReadsAsNeverWithAWarning) {
    // The state is comma-separated with the prompt date in third place, here a word that is no
    // date.
    GameStateController::setPlayerStringForKey(RateMeController::stateKey, "0,none,yesterday");
    restart();
    EXPECT_TRUE(loggedWarning("yesterday"));
    EXPECT_EQ(rateMe->lastPromptedDate, RateMeController::neverPrompted());
}

TEST_F(RateMeTest, TheBugReportLinkKeepsItsQueryOneValuePerField) {
    DeviceFacts facts;
    facts.operatingSystem = "Linux 6.1 x86_64";
    facts.deviceModel = "Snorvy Box ?"
                        "?>";
    DeviceInfo::setDeviceFacts(facts);
    RateMeHooks::current().defaultTestGroupName = [] { return std::string("B"); };
    setTuning("report a bug url", "https://bugs.example/new?v=<1>&os=<2>&device=<3>");
    MenuButtonOpenURL button;
    button.bugReportButtonWasPressed();
    // Base64 of the model holds "+" and "/", which would change meaning unescaped.
    ASSERT_EQ(browser->opened.size(), 1u);
    // <1> becomes the version followed by the test group, 1.4.2 and B. <2> and <3> become Base64
    // of the system and the model, with / escaped as %2F and the = padding as %3D.
    EXPECT_EQ(browser->opened[0], "https://bugs.example/new?v=1.4.2B&os=TGludXggNi4xIHg4Nl82NA%3D%3D"
                                  "&device=U25vcnZ5IEJveCA%2FPz4%3D");
    // The device facts are shared, so they are dropped before another test can read them.
    DeviceInfo::resetShared();
}

TEST_F(RateMeTest, ALinkButtonOpensOnlyWebAddressesAndReportsTheGame) {
    std::vector<std::string> clicks;
    RateMeHooks::current().logEventTarvelGameClicked = [&](std::string_view game, std::string_view where) {
        clicks.push_back(std::string(game) + " " + std::string(where));
    };
    MenuButtonOpenURL button;
    button.urlConfigKey = "otherquest url";
    setTuning("otherquest url", "https://otherquest.example");
    button.buttonWasPressed();
    setTuning("otherquest url", "file:///etc/passwd");
    button.buttonWasPressed();
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://otherquest.example"});
    // The click is reported both times; only the opening depends on the kind of address.
    EXPECT_EQ(clicks, (std::vector<std::string>{"otherquest menu", "otherquest menu"}));
    EXPECT_TRUE(loggedWarning("Refused to open \"file:///etc/passwd\""));
}
