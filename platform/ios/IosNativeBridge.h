#pragma once
// The iOS side of the game's native bridges: other apps' music, the store review prompt, a URL
// check, Game Center scores, the share sheet, the notification badge and screen recording.
// Completions go back as messages by method name with one text to the listener object named in
// the call ("scoresDidLoad", "scoresFailedToLoad", "shareDidComplete"). Builds without iOS answer
// neutrally (DesktopIosBridge); tests script and record (RecordingIosBridge).

#include <cstdint>
#include <string_view>

namespace platform {

class IosNativeBridge {
public:
    virtual ~IosNativeBridge() = default;

    virtual bool isIosMusicPlaying() = 0;
    virtual bool tryRequestAppStoreReview() = 0;
    virtual bool canRequestAppStoreReview() = 0;
    virtual bool canOpenDodgyURL() = 0;
    virtual void resetLocalNotificationBadge() = 0;

    virtual void reportScoreWithContext(int64_t score, uint64_t context, std::string_view boardID) = 0;
    virtual void loadScoresForFriendsOnBoard(std::string_view boardID, int count,
                                             std::string_view listenerObjectName) = 0;

    virtual void showNativeShare(std::string_view message, std::string_view url, std::string_view filename,
                                 std::string_view listenerObjectName) = 0;

    virtual bool isReplayKitAvailable() = 0;
    virtual bool isReplayKitCurrentlyRecording() = 0;
    virtual void startReplayKitRecording(bool useMic) = 0;
    virtual void stopReplayKitRecording() = 0;
};

// No iOS: nothing plays, nothing can be prompted or recorded; a score list is answered at once
// with an empty text (an empty list) when its listener object exists.
class DesktopIosBridge : public IosNativeBridge {
public:
    bool isIosMusicPlaying() override { return false; }
    bool tryRequestAppStoreReview() override { return false; }
    bool canRequestAppStoreReview() override { return false; }
    bool canOpenDodgyURL() override { return false; }
    void resetLocalNotificationBadge() override {}
    void reportScoreWithContext(int64_t, uint64_t, std::string_view) override {}
    void loadScoresForFriendsOnBoard(std::string_view boardID, int count,
                                     std::string_view listenerObjectName) override;
    void showNativeShare(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    bool isReplayKitAvailable() override { return false; }
    bool isReplayKitCurrentlyRecording() override { return false; }
    void startReplayKitRecording(bool) override {}
    void stopReplayKitRecording() override {}
};

} // namespace platform
