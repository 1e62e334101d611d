#pragma once
// The social front against a Graph-like server on 127.0.0.1: the services scene, the wrapper, and
// the desktop social network pointed at the server through its setting. Every notification that
// the wrapper's data changed is counted.

#include "engine/core/render/ImageCodec.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "services/bus/ServiceMessages.h"
#include "services/social/FacebookWrapper.h"
#include "tests/services/GraphServer.h"
#include "tests/services/ServicesFixture.h"

#include <string>

namespace socialtest {

inline std::string smallPng() {
    engine::desktop::SdlImageCodec::installIfMissing();
    const std::vector<uint8_t> bytes =
        engine::ImageCodec::toPng(engine::PixelBuffer(4, 4, {200, 40, 60, 255}));
    return std::string(bytes.begin(), bytes.end());
}

class SocialTest : public servicestest::ServicesTest {
protected:
    SocialTest() {
        FacebookWrapper::useSocialNetwork(nullptr);
        FacebookScore::staleDaysDraw = nullptr;
        EnvironmentController::addEnvironmentValueForKey(graph.url(), FacebookWrapper::serverAddressKey);
        EnvironmentController::addEnvironmentValueForKey("424242", "FacebookAppID");
        wrapper = engine::GameObject::create("FacebookWrapper")->addComponent<FacebookWrapper>();
        auto* counter = engine::GameObject::create("ChangeCounter");
        NotificationServer::instance().addObserver(counter, kFacebookLoginDetailsHaveChanged,
                                                   [this] { ++changes; });
        step();
    }
    ~SocialTest() override {
        FacebookWrapper::useSocialNetwork(nullptr);
        FacebookScore::staleDaysDraw = nullptr;
    }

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
    // Runs frames until no request is in flight (pictures and posts included). A finished request
    // answers on a later frame, and the answer may start the next request.
    bool settle() {
        for (int round = 0; round < 20; ++round) {
            if (!stepUntil([] { return platform::HttpClient::shared().openCount() == 0; })) return false;
            step(3);
            if (platform::HttpClient::shared().openCount() == 0) return true;
        }
        return false;
    }

    GraphServer graph{smallPng()};
    FacebookWrapper* wrapper = nullptr;
    int changes = 0;
};

} // namespace socialtest
