#pragma once
// The leaderboard front: reports the player's best wilds level to the store platform's board,
// opens the platform's board, signs in again on request and loads the board's scores. The
// platform is chosen by store once, at the first bootstrap:
//
//  - Google Play: the game services' board (the id is the build setting googleLeaderboardID);
//  - Amazon: nothing;
//  - a desktop build: the game services' board of the desktop stand-in when the game has one,
//    else a fake sign-in with fake friends;
//  - "disableLeaderboardController", or any other store: nothing.
//
// Every new best that reaches the board is also offered to the social network.

#include "foundation/hooks/Hook.h"
#include "services/leaderboards/LeaderboardPlatform.h"

#include <memory>
#include <string>

struct LeaderboardHooks {
    Hook<void()> tryPostHighScoreAutomatically{"LeaderboardHooks.tryPostHighScoreAutomatically"};

    static LeaderboardHooks& current();
};

class LeaderboardController {
public:
    static constexpr const char* iosLeaderboardID = "snorvyGlobalLeaderboard";
    static constexpr const char* defaultGoogleLeaderboardID = "CgkIsnorvyquestEAIQAQ";
    static constexpr const char* amazonLeaderboardID = "";

    bool hasBeenBootstrapped = false;
    std::shared_ptr<LeaderboardPlatformBase> platformLeaderboard;

    static LeaderboardController& instance();
    // A fresh front, as a fresh start of the game has.
    static void resetShared();
    // The build setting, or the game's default id.
    static std::string googleLeaderboardID();

    void bootstrap();
    void setHighScore(int newMaxLevel);
    void showLeaderboards();
    void retryLogin();
    bool leaderboardsAreAvailable();
    bool userIsSignedIn();
    // The session driver's report after each game over: the platform alone (the driver offers
    // the best to the social network itself).
    void submitHighScore(int maxWildsLevel);

private:
    std::shared_ptr<LeaderboardPlatformBase> choosePlatform();
};
