#pragma once
// The leaderboard of one store platform. The base answers every call harmlessly, so a store
// without a leaderboard needs nothing of its own.
//
//  - LeaderboardPlatformGooglePlay: the game services' board (Google Play, and the desktop's
//    stand-in); a best reached while signed out waits in memory and goes at the next sign-in.
//  - LeaderboardPlatformAmazon: nothing (the base).
//  - LeaderboardPlatformEditor: a fake sign-in and fifteen fake friends, for desktop runs without
//    game services.

#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameServices;
}

// One row of a score load: the platform's user id and the score.
struct FriendScore {
    std::string name;
    int score = 0;
};
// Lowest first.
bool FriendScore_SortByScore(const FriendScore& a, const FriendScore& b);

class LeaderboardPlatformBase {
public:
    std::string leaderboardID;

    virtual ~LeaderboardPlatformBase() = default;
    virtual bool leaderboardsAreAvailable() { return false; }
    virtual void relogin() {}
    virtual void bootstrap() {}
    virtual void showLeaderboards() {}
    virtual void setNewHighScore(int /*newMaxLevel*/) {}
    // Whether the local user is signed in to this platform.
    virtual bool userIsSignedIn() { return false; }
};

class LeaderboardPlatformGooglePlay : public LeaderboardPlatformBase,
                                      public std::enable_shared_from_this<LeaderboardPlatformGooglePlay> {
public:
    bool playerIsAuthenticated = false;
    bool highScoreWaitingToBeSent = false;
    int highScoreThatIsWaiting = 0;

    explicit LeaderboardPlatformGooglePlay(std::shared_ptr<platform::GameServices> services);

    bool leaderboardsAreAvailable() override { return playerIsAuthenticated; }
    void relogin() override;
    void bootstrap() override;
    void showLeaderboards() override;
    void setNewHighScore(int newMaxLevel) override;
    bool userIsSignedIn() override;

    void loginCallback(bool success);
    void loadScores();

private:
    std::shared_ptr<platform::GameServices> services;
};

class LeaderboardPlatformAmazon : public LeaderboardPlatformBase {};

class LeaderboardPlatformEditor : public LeaderboardPlatformBase,
                                  public std::enable_shared_from_this<LeaderboardPlatformEditor> {
public:
    static constexpr float stepSeconds = 2;
    static constexpr int fakeFriendCount = 15;

    bool leaderboardsAreAvailable() override { return true; }
    void bootstrap() override;
    bool userIsSignedIn() override { return signedIn; }

private:
    bool signedIn = false;
};
