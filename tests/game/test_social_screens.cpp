// The friends screens, friend rewards, support codes and sharing on the game's real scenes, with
// the social network and the support back end on loopback servers named by the settings, as a
// deployment would name them.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/Text.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "platform/http/HttpClient.h"
#include "progression/economy/EconomyController.h"
#include "services/sharing/ShareCamera.h"
#include "services/sharing/ShareController.h"
#include "services/social/FacebookPanel.h"
#include "services/social/FacebookScoreFrame.h"
#include "services/social/FacebookWrapper.h"
#include "services/support/CodeRedeemController.h"
#include "state/store/GameStateController.h"
#include "tests/services/GraphServer.h"
#include "tests/services/RedemptionServer.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using socialtest::GraphServer;
using socialtest::kPlayerId;
using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

std::string faceOf(uint8_t r, uint8_t g, uint8_t b) {
    engine::desktop::SdlImageCodec::installIfMissing();
    const std::vector<uint8_t> png = engine::ImageCodec::toPng(engine::PixelBuffer(64, 64, {r, g, b, 255}));
    return std::string(png.begin(), png.end());
}

class SocialScreensTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-social network url", graph->url(), "-customer support url", support->url()};
        return o;
    }
    void TearDown() override {
        RealSceneTest::TearDown();
        FacebookWrapper::useSocialNetwork(nullptr);
    }

    void bootWithFriends() {
        boot();
        graph->setScores({GraphServer::row(23, "2002", "Ana"), GraphServer::row(12, kPlayerId, "Sam"),
                          GraphServer::row(31, "3003", "Bo"), GraphServer::row(7, "4004", "Lee")});
        // A fresh network for each test: nobody is logged in yet.
        FacebookWrapper::useSocialNetwork(nullptr);
    }
    // Frames until the condition holds; the servers answer in real time.
    bool until(const std::function<bool()>& condition, int frames = 900) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return condition();
    }
    bool settled() {
        return until([] { return platform::HttpClient::shared().openCount() == 0; }) && (step(10), true) &&
               until([] { return platform::HttpClient::shared().openCount() == 0; });
    }
    bool showing(std::string_view group) { return MenuController::panelIsShowing(group); }
    std::string message() {
        auto* popup = engine::findObjectOfType<FullScreenMessage>();
        return popup != nullptr && popup->content ? popup->content->text() : std::string();
    }
    void logInFromThePrompt() {
        FacebookWrapper::showFacebookUI("FitoutPanel");
        ASSERT_TRUE(until([this] { return showing("FacebookNotLoggedInPanel"); }));
        step(30);
        ASSERT_TRUE(press("LoginButton"));
        ASSERT_TRUE(until([this] { return showing("FacebookPanel"); }))
            << "the prompt moves on to the friends";
        ASSERT_TRUE(settled());
        step(40);
    }

    std::unique_ptr<GraphServer> graph = std::make_unique<GraphServer>(faceOf(0x9b, 0x7d, 0xff));
    std::unique_ptr<supporttest::RedemptionServer> support =
        std::make_unique<supporttest::RedemptionServer>();
};

TEST_F(SocialScreensTest, TheFriendsScreenShowsEveryScoreAfterTheLogInAndPostsTheBestLevel) {
    bootWithFriends();
    PlaytimeOverseer::instance()->updateHighScoreFromExternal(18);
    logInFromThePrompt();
    auto* panel = engine::findObjectOfType<FacebookPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->framesShown(), 4);
    EXPECT_EQ(panel->allFrames[0]->nameLabel->text(), "Bo") << "highest first";
    EXPECT_EQ(panel->friendCountRatio->text(), "3/10");
    EXPECT_EQ(panel->highScoreLabel->text(), "18");
    EXPECT_EQ(graph->posted(), std::vector<int>{18}) << "the player's 12 is raised to the local best";
    expectGolden("friends_screen_en");
}

TEST_F(SocialScreensTest, TheLogInPromptLooksRight) {
    bootWithFriends();
    FacebookWrapper::showFacebookUI("FitoutPanel");
    ASSERT_TRUE(until([this] { return showing("FacebookNotLoggedInPanel"); }));
    step(40);
    expectGolden("friends_login_prompt_en");
}

} // namespace

namespace {

testsupport::GoldenResult compareFile(const std::string& path, const std::string& name) {
    std::optional<engine::PixelBuffer> picture = engine::ImageCodec::load(path);
    if (!picture) return {false, "no picture at " + path};
    testsupport::GoldenOptions where;
    where.goldenDir = SNORVY_GAME_GOLDEN_DIR;
    where.outDir = SNORVY_GAME_GOLDEN_OUT;
    return testsupport::compareWithGolden(*picture, name, where);
}

TEST_F(SocialScreensTest, TheShareCardShowsTheHeroAndIsSharedFromThePreview) {
    boot();
    // The knight chosen on the title, out in the training fight: the dummy and the forest on show.
    step(90);
    ASSERT_TRUE(press("ChooseButton"));
    step(110);
    std::optional<bool> written;
    ShareCamera::screenShot(false, [&written](bool ok) { written = ok; });
    step(2);
    ASSERT_EQ(written, true);
    const std::string path = ShareController::CapturePath();
    testsupport::GoldenResult card = compareFile(path, "share_card_wilds");
    EXPECT_TRUE(card.ok) << card.message;
    EXPECT_EQ(engine::ImageCodec::load(path)->width, 1024);
    EXPECT_FALSE(find("ShareCard")) << "the card is off again once captured";

    // The card again: exactly one hero on it.
    ShareCamera::screenShot(true, [&written](bool ok) { written = ok; });
    step(2);
    testsupport::GoldenResult quest = compareFile(path, "share_card_quest_complete");
    EXPECT_TRUE(quest.ok) << quest.message;
    int heroes = 0;
    for (engine::GameObject* root : engine::Engine::current()->allRootObjects())
        for (auto* child : root->getComponentsInChildren<engine::Transform>(true))
            heroes += child->gameObject()->name() == "CurrentAvatar";
    EXPECT_EQ(heroes, 1);

    MenuController::callUIWithReturn("SharePanel", std::any(true), "FitoutPanel");
    step(40);
    expectGolden("share_preview_en");
    ASSERT_TRUE(press("ShareButton"));
    step(30);
    const std::string shares = game().documentsDir() + "/shares.jsonl";
    step(2);
    EXPECT_TRUE(game().logged("[ShareSheet] Would share image/png: "));
    EXPECT_TRUE(game().logged("https://snorvyquest.example/")) << "the link of the setting";
    EXPECT_FALSE(showing("SharePanel"));
}

} // namespace
