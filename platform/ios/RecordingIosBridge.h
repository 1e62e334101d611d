/*
 * Stands in for the iOS bridge and keeps a log of what was asked of it. A test sets the public
 * flags first, runs the code under test, then reads the calls list in the order the calls came.
 * Queries pass through note(), which logs and answers in one step; the other methods write their
 * arguments into the line, separated by single blanks.
 */
#pragma once
// The iOS bridge for tests: the yes/no answers are scripted, every call is recorded as one line
// ("showNativeShare hello https://x card.png Listener"), and completions are left to the test.

#include "platform/ios/IosNativeBridge.h"

#include <string>
#include <vector>

namespace platform {

class RecordingIosBridge : public IosNativeBridge {
public:
    bool musicPlaying = false;
    // Answers both canRequestAppStoreReview and tryRequestAppStoreReview, so the two cannot
    // disagree.
    bool reviewAvailable = false;
    bool dodgyUrlOpens = false;
    bool replayKitAvailable = false;
    // Set by the test alone: starting or stopping a recording logs the call and leaves this flag
    // as it was.
    bool recording = false;

    // Grows until the test clears it. Queries are logged as well, so an added query changes the
    // list a test compares.
    std::vector<std::string> calls;

    bool isIosMusicPlaying() override { return note("isIosMusicPlaying", musicPlaying); }
    bool tryRequestAppStoreReview() override { return note("tryRequestAppStoreReview", reviewAvailable); }
    bool canRequestAppStoreReview() override { return note("canRequestAppStoreReview", reviewAvailable); }
    bool canOpenDodgyURL() override { return note("canOpenDodgyURL", dodgyUrlOpens); }
    void resetLocalNotificationBadge() override { calls.emplace_back("resetLocalNotificationBadge"); }
    // A score of 1200 with context 7 on board "daily" is logged as "reportScoreWithContext 1200 7
    // daily".
    void reportScoreWithContext(int64_t score, uint64_t context, std::string_view boardID) override {
        calls.push_back("reportScoreWithContext " + std::to_string(score) + " " + std::to_string(context) +
                        " " + std::string(boardID));
    }
    void loadScoresForFriendsOnBoard(std::string_view boardID, int count,
                                     std::string_view listenerObjectName) override {
        calls.push_back("loadScoresForFriendsOnBoard " + std::string(boardID) + " " + std::to_string(count) +
                        " " + std::string(listenerObjectName));
    }
    void showNativeShare(std::string_view message, std::string_view url, std::string_view filename,
                         std::string_view listenerObjectName) override {
        // Arguments are not quoted, so an empty one shows as two blanks in a row.
        calls.push_back("showNativeShare " + std::string(message) + " " + std::string(url) + " " +
                        std::string(filename) + " " + std::string(listenerObjectName));
    }
    bool isReplayKitAvailable() override { return note("isReplayKitAvailable", replayKitAvailable); }
    bool isReplayKitCurrentlyRecording() override { return note("isReplayKitCurrentlyRecording", recording); }
    void startReplayKitRecording(bool useMic) override {
        calls.push_back(std::string("startReplayKitRecording ") + (useMic ? "true" : "false"));
    }
    void stopReplayKitRecording() override { calls.emplace_back("stopReplayKitRecording"); }

private:
    bool note(const char* call, bool answer) {
        calls.emplace_back(call);
        return answer;
    }
};

} // namespace platform
