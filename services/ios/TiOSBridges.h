#pragma once
// One call per iOS service for the game's code: other apps' music, the store review prompt, a URL
// check, Game Center scores, the share sheet, the notification badge and screen recording. Every
// call is logged and answered by the native side (useNativeBridge); builds without iOS answer
// neutrally, so callers run unchanged everywhere.

#include "engine/core/Component.h"
#include "foundation/singletons/SingletonComponent.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IosNativeBridge;
}

namespace TiOSBridge {
// The native side every bridge asks; none: the answers of a build without iOS.
void useNativeBridge(std::shared_ptr<platform::IosNativeBridge> bridge);
platform::IosNativeBridge& native();
} // namespace TiOSBridge

class TiOSUtilities {
public:
    static bool isIosMusicPlaying();
    static bool tryRequestAppStoreReview();
    static bool canRequestAppStoreReview();
    static bool canOpenDodgyURL();
};

class TiOSLocalNotifications {
public:
    static void resetLocalNotificationBadge();
};

// The listener object of Game Center's answers carries one of these.
class TiOSLeaderboards : public engine::Component {
public:
    static constexpr const char* listenerName = "iOSListenerLeaderboards";
    using ScoresLoaded = std::function<void(const std::vector<nlohmann::json>& scores)>;
    using ScoresFailed = std::function<void(const std::string& error)>;

    static inline ScoresLoaded loadScoresSuccess;
    static inline ScoresFailed loadScoresFail;

    TiOSLeaderboards();

    // Makes the one listener object (kept across scene loads) when there is none.
    static void startLeaderboards();
    static void reportScoreWithContext(int64_t score, uint64_t context, std::string_view boardID);
    static void loadScoresForFriendsOnBoard(std::string_view boardID, int count, ScoresLoaded success,
                                            ScoresFailed fail);

    // Answers of the native side.
    void scoresDidLoad(const std::string& rawContent);
    void scoresFailedToLoad(const std::string& error);

    static bool listenerExists();
};

class TiOSLocalNativeShare : public engine::Component {
public:
    static constexpr const char* listenerName = "iOSListenerNativeShare";

    TiOSLocalNativeShare();

    static void showNativeShare(std::string_view message, std::string_view url, std::string_view filename);
    static void startNativeShare();

    // Answer of the native side, whatever the share's outcome.
    void shareDidComplete(const std::string& boolValue);
};

class TiOSReplayKit : public engine::Component {
public:
    // No recording without iOS: none.
    static TiOSReplayKit* startReplayKit();
    static bool isReplayKitAvailable();
    static bool isReplayKitCurrentlyRecording();
    static void startReplayKitRecording(bool useMic);
    static void stopReplayKitRecording();
};

class ReplayKitController : public SingletonComponent<ReplayKitController> {};

// On the panel that lists the maker's other games: reports each arrival.
class ReportOtherDoraruRivadPanelOpened : public engine::Component {
public:
    ReportOtherDoraruRivadPanelOpened();
    void panelDidMoveIn();
};
