// The rewarded flow on the desktop's placeholder ads, drawn on the interface's ad panels and
// played through the event system as a player would.

#include "tests/services/AdsFixture.h"

#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/ads/FakeAdPanels.h"
#include "state/locks/GameStateLocks.h"

using adstest::AdsTest;
using platform::DesktopAdAnswer;

namespace {

class DesktopAdFlowTest : public AdsTest {
protected:
    void SetUp() override {
        IronSourceWrapper::useClient(nullptr);
        onPlatform(DevicePlatform::Linux);
        setting("how long to wait for ad", "2");
    }

    void watch() {
        AdNetworkController::showVideoAdWithWait(
            "SpecialOfferAdContinue", [this] { outcomes.push_back("fail"); },
            [this](int32_t amount) { outcomes.push_back("reward " + std::to_string(amount)); });
    }
    void tapOn(std::string_view panel, std::string_view child = {}) {
        engine::GameObject* object = panelObject(panel);
        ASSERT_NE(object, nullptr);
        if (!child.empty()) object = object->findChild(child);
        ASSERT_NE(object, nullptr);
        engine::Canvas::forceUpdateCanvases();
        engine::EventSystem::current()->tapOn(object->getComponent<engine::RectTransform>());
        step();
    }
    std::string countdown() {
        auto* fake = panelObject("FakeEditorAd")->getComponent<FakeEditorAdPanel>();
        return fake->countdownText.get()->text();
    }

    std::vector<std::string> outcomes;
};

TEST_F(DesktopAdFlowTest, AFilledVideoCountsDownOnItsPanelPaysOnceAndGivesTheSoundBack) {
    startNetwork();
    run(0.6); // the first video loads
    watch();
    step();
    ASSERT_TRUE(panelShowing("FakeEditorAd"));
    EXPECT_TRUE(sound->adIsShowing);
    run(0.5);
    EXPECT_EQ(countdown(), "Reward in 3");
    run(1.2);
    EXPECT_EQ(countdown(), "Reward in 2");
    run(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"reward 75"});
    EXPECT_FALSE(sound->adIsShowing);
    run(1);
    EXPECT_FALSE(panelShowing("FakeEditorAd"));
    run(10);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(DesktopAdFlowTest, AnAdLengthOutOfRangeIsRefusedWithAWarningAndTheUsualLengthPlays) {
    setting("desktopAdSeconds", "-5");
    startNetwork();
    EXPECT_TRUE(logged(engine::LogType::Warning, "[IronSourceWrapper] Refused desktopAdSeconds '-5'"));
    run(0.6);
    watch();
    step();
    ASSERT_TRUE(panelShowing("FakeEditorAd"));
    run(0.5);
    EXPECT_EQ(countdown(), "Reward in 3");
}

TEST_F(DesktopAdFlowTest, TheSkipButtonEndsOnTheSkippedPanelAndTheFailureAfterIt) {
    startNetwork();
    watch();
    run(1);
    tapOn("FakeEditorAd", "SkipButton");
    run(0.5);
    EXPECT_FALSE(sound->adIsShowing);
    EXPECT_TRUE(panelShowing("AdSkippedError"));
    EXPECT_TRUE(outcomes.empty());
    tapOn("AdSkippedError");
    run(1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

TEST_F(DesktopAdFlowTest, TheAnswerSettingPlaysNoFillAndSkip) {
    platform::DesktopAdNetworkClient::overrideAnswer(DesktopAdAnswer::NoFill);
    startNetwork();
    watch();
    EXPECT_TRUE(panelShowing("PleaseWait"));
    run(3.2);
    EXPECT_TRUE(panelShowing("AdUnavailableError"));
    EXPECT_FALSE(sound->adIsShowing) << "the sound was never turned down";
    tapOn("AdUnavailableError");
    run(1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});

    outcomes.clear();
    platform::DesktopAdNetworkClient::overrideAnswer(DesktopAdAnswer::Skip);
    EXPECT_FALSE(ads().isVideoAdAvailable()) << "asking starts a load";
    run(0.6);
    watch();
    run(1.5);
    EXPECT_FALSE(sound->adIsShowing);
    EXPECT_TRUE(panelShowing("AdSkippedError"));
    tapOn("AdSkippedError");
    run(1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

} // namespace

namespace {

TEST_F(DesktopAdFlowTest, APlaceholderInterstitialClosesAtItsButtonAndGivesTheSoundBack) {
    GameStateController::unlockItem(GameStateLocks::interstitials);
    startNetwork();
    run(1.7); // the first interstitial is asked for a second after the start, and loads
    clock->totalElapsedGameTime += 60 * 60;
    std::vector<bool> answers;
    ads().showInterstitial([&](bool shown) { answers.push_back(shown); });
    step();
    ASSERT_TRUE(panelShowing("FakeEditorInterstitial"));
    EXPECT_TRUE(sound->adIsShowing);
    tapOn("FakeEditorInterstitial", "CloseButton");
    run(0.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(sound->adIsShowing);
    EXPECT_FALSE(panelShowing("FakeEditorInterstitial"));
}

} // namespace
