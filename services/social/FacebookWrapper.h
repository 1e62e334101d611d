#pragma once
// The game's one front over the social network: logs the player in, loads the scores the player
// and the player's friends posted for this game, posts the player's best wilds level as the
// player's score, sends app invites and opens the friends screens. Every change a screen may show
// is announced as kFacebookLoginDetailsHaveChanged.
//
// The social network is a platform service (useSocialNetwork); without one chosen the desktop
// stand-in speaks to the Graph-like server at the setting "social network url".
//
// What the server says is checked before the game believes it: every row of a reply is read
// (the friend count needs them all), a score row of the player's only raises the local best up to
// "facebook max plausible score", and user ids that are not digits get no picture. Log-in replies
// are logged without the token.

#include "foundation/singletons/SingletonComponent.h"
#include "platform/social/SocialNetwork.h"
#include "services/social/FacebookScore.h"
#include "state/pause/IPauseable.h"

#include <cfloat>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FacebookWrapper : public SingletonComponent<FacebookWrapper>, public IPauseable {
public:
    static constexpr std::string_view serverAddressKey = "social network url";
    static constexpr std::string_view maxPlausibleScoreKey = "facebook max plausible score";
    // Used while the setting is missing: far beyond any wilds level a player reaches.
    static constexpr int defaultMaxPlausibleScore = 100000;
    static constexpr float reloadIntervalSeconds = 90;

    static const std::vector<std::string>& defaultReadPermissions();
    static const std::vector<std::string>& defaultPublishPermissions();

    std::vector<std::string> facebookReadPermissions = defaultReadPermissions();
    std::vector<std::string> facebookPublishPermissions = defaultPublishPermissions();
    std::string userName;
    std::string userID;
    bool loadingScores = false;
    std::vector<std::shared_ptr<FacebookScore>> scoresInOrder;
    std::shared_ptr<FacebookScore> playerScore;
    float lastTimeScoreChecked = -FLT_MAX;
    int friendCount = 0;

    // The social network the wrapper talks to; none: the desktop stand-in. Takes effect for the
    // next use.
    static void useSocialNetwork(std::shared_ptr<platform::SocialNetwork> network);
    static platform::SocialNetwork& socialNetwork();

    void bootstrap();
    void onDestroy() override;

    static bool isLoggedIn();
    static void tryLoginWithCallback(std::function<void(bool)> callback);
    static void tryGetPublishPermissionsWithCallback(std::function<void()> callback);
    static void logout();
    static void tryCheckFBScore();
    static void doTheLoginThings() { tryCheckFBScore(); }

    int scoresCount() const { return static_cast<int>(scoresInOrder.size()); }
    void sortScores();
    std::shared_ptr<FacebookScore> scoreAtIndex(int i) const;

    static bool shouldReloadScore();
    static void refreshFriendScores();
    static bool canPostScore();
    static bool hasPermission(std::string_view permission);

    static void postHighScore(bool force);
    static void tryPostHighScoreAutomatically();
    static void tryPostScore(int score);

    static std::string composeAppQuery(std::string_view theEndBit);
    static std::string composeUserQuery(std::string_view theEndBit);
    static void sendAppInvite();
    static void showFacebookUI(std::string_view returnUI);
    bool canShowFacebookUI() const { return true; }
    static void notifyUpdate();

    void prepareForPause() override {}
    void appDidReturnFromPause() override;

    // Exposed for tests: what a fetch does with the reply's rows.
    void parseScores(const nlohmann::json& list);

private:
    void initCallback();
    void scoreGetCallback(const platform::GraphResult& result);
    void scorePostCallback(const platform::GraphResult& result);
    void sendScore(int score);
    void sessionEndNotification();
    static int maxWildsLevel();

    bool booted_ = false;
    bool registeredForPauses_ = false;
};
