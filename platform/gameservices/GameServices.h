#pragma once
// The platform's game services as the achievements and the leaderboard use them: the signed-in
// player, achievement progress (0 to 100), and score boards. Answers arrive on the main thread on
// a later frame, never inside the call. The desktop keeps everything in one JSON file in the
// documents folder (JsonFileGameServices); tests script and record (RecordingGameServices).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameServices {
public:
    using Done = std::function<void(bool success)>;
    struct AchievementDescription {
        std::string id;
        double progress = 0;
    };
    using DescriptionsLoaded = std::function<void(std::vector<AchievementDescription>)>;
    struct Score {
        std::string userId;
        int64_t value = 0;
    };
    using ScoresLoaded = std::function<void(bool success, std::vector<Score>)>;

    virtual ~GameServices() = default;

    // Client set-up, in this order before signing in. May throw on a broken set-up.
    virtual void setDebugLog(bool on) = 0;
    virtual void configure(bool enableSavedGames) = 0;
    virtual void initialize() = 0;
    virtual void activate() = 0;

    virtual bool isAuthenticated() const = 0;
    // May throw when the request cannot be made.
    virtual void authenticate(Done done) = 0;

    // Progress from 0 to 100; the service keeps the highest it was given.
    virtual void reportAchievementProgress(std::string_view id, double progress, Done done) = 0;
    virtual void loadAchievementDescriptions(DescriptionsLoaded loaded) = 0;
    virtual void showAchievementsUI() = 0;

    // The service keeps each player's best.
    virtual void reportScore(int64_t score, std::string_view boardId, Done done) = 0;
    virtual void loadScores(std::string_view boardId, ScoresLoaded loaded) = 0;
    virtual void showLeaderboardUI() = 0;
};

} // namespace platform
