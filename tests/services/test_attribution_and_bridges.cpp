// The install-attribution boot step and the iOS bridges, with their desktop answers and their
// recording fakes.

#include "foundation/bus/NotificationServer.h"
#include "platform/attribution/DesktopAttributionClient.h"
#include "platform/attribution/RecordingAttributionClient.h"
#include "platform/ios/RecordingIosBridge.h"
#include "services/attribution/AppsFlyerController.h"
#include "services/bus/ServiceMessages.h"
#include "services/ios/TiOSBridges.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

class AttributionTest : public foundationtest::FoundationTest {
protected:
    ~AttributionTest() override { AppsFlyerController::useClient(nullptr); }

    void boot() {
        auto* step = engine::GameObject::create("AppsFlyer")->addComponent<AppsFlyerController>();
        EXPECT_TRUE(step->needsCompletion) << "it acts in the second pass, which it must ask for";
        step->bootstrapDidComplete([this] { ++completions; });
    }

    std::shared_ptr<platform::RecordingAttributionClient> client =
        std::make_shared<platform::RecordingAttributionClient>();
    int completions = 0;
};

TEST_F(AttributionTest, StartsTheClientWithTheKeyAndTheAppsIdentifierWhenSwitchedOn) {
    AppsFlyerController::useClient(client);
    EnvironmentController::addEnvironmentValueForKey("true", "enable AppsFlyer");
    EnvironmentController::addEnvironmentValueForKey("dev-key-9", "AppsFlyerKey");
    boot();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(client->calls, (std::vector<std::string>{"setAppsFlyerKey dev-key-9", "setIsDebug false",
                                                       "setAppID com.snorvy.quest",
                                                       "initSDK dev-key-9 AppsFlyerTrackerCallbacks"}));
    EXPECT_TRUE(logged(engine::LogType::Info, "[AppsFlyerController] Booting AppsFlyer..."));
    for (const auto& line : log.lines)
        EXPECT_EQ(line.message.find("dev-key-9"), std::string::npos) << "the key stays out of the log";
}

TEST_F(AttributionTest, SwitchedOffItLogsStartsNothingAndCompletes) {
    AppsFlyerController::useClient(client);
    boot();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(client->calls.empty());
    EXPECT_TRUE(logged(engine::LogType::Info, "[AppsFlyerController] Booting AppsFlyer..."));
}

// Writes down the conversion data it receives.
class ConversionJournal : public engine::Component {
public:
    ConversionJournal() {
        handle("didReceiveConversionData", [this](const std::any& a) {
            if (const auto* text = std::any_cast<std::string>(&a)) received.push_back(*text);
        });
    }
    std::vector<std::string> received;
};

TEST_F(AttributionTest, OnTheDesktopTheCallbacksObjectHearsOfAnOrganicInstallOnALaterFrame) {
    EnvironmentController::addEnvironmentValueForKey("true", "enable AppsFlyer");
    auto* callbacks = engine::GameObject::create("AppsFlyerTrackerCallbacks");
    callbacks->addComponent<AppsFlyerTrackerCallbacks>();
    auto* journal = callbacks->addComponent<ConversionJournal>();
    step();
    boot();
    EXPECT_TRUE(journal->received.empty());
    step(2);
    ASSERT_EQ(journal->received.size(), 1u);
    EXPECT_NE(journal->received[0].find("\"af_status\":\"Organic\""), std::string::npos);
}

class BridgesTest : public foundationtest::FoundationTest {
protected:
    ~BridgesTest() override {
        TiOSBridge::useNativeBridge(nullptr);
        TiOSLeaderboards::loadScoresSuccess = nullptr;
        TiOSLeaderboards::loadScoresFail = nullptr;
    }
};

TEST_F(BridgesTest, WithoutIosEveryQuestionIsNoAndIsLogged) {
    TiOSBridge::useNativeBridge(nullptr);
    EXPECT_FALSE(TiOSUtilities::isIosMusicPlaying());
    EXPECT_FALSE(TiOSUtilities::tryRequestAppStoreReview());
    EXPECT_FALSE(TiOSUtilities::canRequestAppStoreReview());
    EXPECT_FALSE(TiOSUtilities::canOpenDodgyURL());
    EXPECT_FALSE(TiOSReplayKit::isReplayKitAvailable() || TiOSReplayKit::isReplayKitCurrentlyRecording());
    EXPECT_EQ(TiOSReplayKit::startReplayKit(), nullptr);
    for (const char* line :
         {"[TiOSUtilities] isIosMusicPlaying: false", "[TiOSUtilities] tryRequestAppStoreReview: false",
          "[TiOSUtilities] canRequestAppStoreReview: false", "[TiOSUtilities] canOpenDodgyURL: false",
          "[TiOSReplayKit] startReplayKit"})
        EXPECT_TRUE(logged(engine::LogType::Info, line)) << line;
}

TEST_F(BridgesTest, TheNativeSidesAnswersReachTheCallers) {
    auto native = std::make_shared<platform::RecordingIosBridge>();
    native->reviewAvailable = true;
    TiOSBridge::useNativeBridge(native);
    EXPECT_TRUE(TiOSUtilities::canRequestAppStoreReview());
    TiOSLeaderboards::reportScoreWithContext(41, 7, "wilds");
    TiOSLocalNativeShare::showNativeShare("hello", "https://snorvy.example", "card.png");
    EXPECT_EQ(native->calls,
              (std::vector<std::string>{"canRequestAppStoreReview", "reportScoreWithContext 41 7 wilds",
                                        "showNativeShare hello https://snorvy.example card.png "
                                        "iOSListenerNativeShare"}));
}

TEST_F(BridgesTest, LeaderboardsHaveOneListenerWhoseScoresArriveAsAList) {
    TiOSLeaderboards::startLeaderboards();
    TiOSLeaderboards::startLeaderboards();
    int listeners = 0;
    for (engine::GameObject* root : engine.allRootObjects())
        listeners += root->name() == TiOSLeaderboards::listenerName;
    EXPECT_EQ(listeners, 1);

    std::vector<size_t> sizes;
    std::vector<std::string> failures;
    TiOSLeaderboards::loadScoresForFriendsOnBoard(
        "wilds", 10, [&](const std::vector<nlohmann::json>& scores) { sizes.push_back(scores.size()); },
        [&](const std::string& error) { failures.push_back(error); });
    EXPECT_EQ(sizes, std::vector<size_t>{0}) << "answered at once with an empty list";

    engine::GameObject* listener = engine::GameObject::find(TiOSLeaderboards::listenerName);
    listener->sendMessage("scoresDidLoad", std::string(R"([{"score":3},{"score":9}])"));
    listener->sendMessage("scoresDidLoad", std::string("{not a list"));
    listener->sendMessage("scoresFailedToLoad", std::string("offline"));
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 2, 0}));
    EXPECT_EQ(failures, std::vector<std::string>{"offline"});
}

TEST_F(BridgesTest, AFinishedShareIsPostedWhateverItsOutcome) {
    int posted = 0;
    NotificationServer::instance().addObserver(engine::GameObject::create("listener"),
                                               kNativeShareDidComplete, [&] { ++posted; });
    auto* share = engine::GameObject::create("iOSListenerNativeShare")->addComponent<TiOSLocalNativeShare>();
    step();
    share->shareDidComplete("false");
    share->shareDidComplete("true");
    EXPECT_EQ(posted, 2);
    EXPECT_TRUE(logged(engine::LogType::Info, "[TiOSLocalNativeShare] NativeShareDidComplete false"));
}

} // namespace
