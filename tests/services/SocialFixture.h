#pragma once
// The social front against a Graph-like server on 127.0.0.1: a booted state store, a session
// driver whose best wilds level the test sets, a menu with the stock popups, the wrapper booted,
// and the desktop social network pointed at the server through its setting. Every notification
// that the wrapper's data changed is counted.

#include "engine/core/render/ImageCodec.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "platform/http/HttpClient.h"
#include "services/social/FacebookWrapper.h"
#include "tests/services/GraphServer.h"
#include "tests/state/StateFixture.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/popups/StockPopupsBuilder.h"

#include <string>

namespace socialtest {

inline std::string smallPng() {
    engine::desktop::SdlImageCodec::installIfMissing();
    const std::vector<uint8_t> bytes =
        engine::ImageCodec::toPng(engine::PixelBuffer(4, 4, {200, 40, 60, 255}));
    return std::string(bytes.begin(), bytes.end());
}

class SocialTest : public statetest::StateTest {
protected:
    SocialTest() {
        FacebookWrapper::useSocialNetwork(nullptr);
        FacebookScore::staleDaysDraw = nullptr;
        EnvironmentController::addEnvironmentValueForKey(graph.url(), FacebookWrapper::serverAddressKey);
        EnvironmentController::addEnvironmentValueForKey("424242", "FacebookAppID");
        bootController();
        overseer = engine::GameObject::create("PlaytimeOverseer")->addComponent<PlaytimeOverseer>();
        root = panelbuilder::makeMenuRoot();
        stockpopups::build(root);
        root.menu->bootstrapAllPanels();
        wrapper = engine::GameObject::create("FacebookWrapper")->addComponent<FacebookWrapper>();
        auto* counter = engine::GameObject::create("ChangeCounter");
        NotificationServer::instance().addObserver(counter, FacebookWrapper::changedNotification,
                                                   [this] { ++changes; });
        step();
    }
    ~SocialTest() override {
        FacebookWrapper::useSocialNetwork(nullptr);
        FacebookScore::staleDaysDraw = nullptr;
    }

    bool logged(const std::string& part) const { return linesContaining(part) > 0; }
    void setBest(int level) { overseer->updateHighScoreFromExternal(level); }

    // Logs in through the wrapper and waits for the answer; true when logged in.
    bool logIn() {
        bool answered = false, result = false;
        FacebookWrapper::tryLoginWithCallback([&](bool loggedIn) {
            answered = true;
            result = loggedIn;
        });
        EXPECT_TRUE(stepUntil([&] { return answered; }));
        return result;
    }
    bool fetch() {
        FacebookWrapper::tryCheckFBScore();
        return stepUntil([this] { return !wrapper->loadingScores; }) && settle();
    }
    // Runs frames until no request is in flight (pictures and posts included).
    // A finished request answers on a later frame, and the answer may start the next request.
    bool settle() {
        for (int round = 0; round < 20; ++round) {
            if (!stepUntil([] { return platform::HttpClient::shared().openCount() == 0; })) return false;
            step(3);
            if (platform::HttpClient::shared().openCount() == 0) return true;
        }
        return false;
    }

    GraphServer graph{smallPng()};
    PlaytimeOverseer* overseer = nullptr;
    FacebookWrapper* wrapper = nullptr;
    MenuRoot root;
    int changes = 0;
};

} // namespace socialtest
