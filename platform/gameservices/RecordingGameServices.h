#pragma once
// Game services for tests: every call is recorded as one line ("authenticate",
// "reportAchievementProgress ach_coins_1 25", "reportScore 42 board"), and answered on a later
// frame with what the test scripted.

#include "platform/gameservices/GameServices.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class RecordingGameServices : public GameServices {
public:
    // Script.
    bool signedIn = false;
    bool signInSucceeds = true;
    std::optional<std::string> signInThrows;
    std::optional<std::string> setUpThrows; // initialize() throws this
    bool reportsSucceed = true;
    bool scoresLoad = true;
    std::vector<Score> scores;
    std::vector<AchievementDescription> descriptions;

    // Record.
    std::vector<std::string> calls;
    int count(std::string_view callPrefix) const;

    void setDebugLog(bool on) override;
    void configure(bool enableSavedGames) override;
    void initialize() override;
    void activate() override;
    bool isAuthenticated() const override { return signedIn; }
    void authenticate(Done done) override;
    void reportAchievementProgress(std::string_view id, double progress, Done done) override;
    void loadAchievementDescriptions(DescriptionsLoaded loaded) override;
    void showAchievementsUI() override;
    void reportScore(int64_t score, std::string_view boardId, Done done) override;
    void loadScores(std::string_view boardId, ScoresLoaded loaded) override;
    void showLeaderboardUI() override;
};

} // namespace platform
