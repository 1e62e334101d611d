/*
 * Talks to the social network through chains of callbacks for log-in, score fetch and score post.
 * A fetch runs from tryCheckFBScore through scoreGetCallback to parseScores and may end in an
 * automatic post; a post runs through tryPostScore, asks for the publish permission if it is
 * missing, and ends in sendScore. loadingScores and lastTimeScoreChecked pace the fetches and keep
 * fetch and post from setting each other off endlessly. bootstrap starts the network and registers
 * for the pauses and session ends that trigger later fetches. Callbacks that need the component
 * hold an engine::Handle and test it before use.
 */
#include "services/social/FacebookWrapper.h"

#include "engine/core/Time.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "platform/social/GraphSocialNetwork.h"
#include "services/bus/ServiceMessages.h"
#include "state/pause/ApplicationPauseController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/PleaseWaitPanel.h"

#include <algorithm>

namespace {

// A function-local static is built at first use, so static initialization order does not matter.
// The reference lets useSocialNetwork and socialNetwork change the same pointer.
std::shared_ptr<platform::SocialNetwork>& chosenNetwork() {
    static std::shared_ptr<platform::SocialNetwork> network;
    return network;
}

std::string serverAddress() {
    std::string address = EnvironmentController::stringForKey(FacebookWrapper::serverAddressKey, "");
    // Graph paths begin with a slash, so trailing ones are dropped here to avoid doubling them.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// "/<id>/<rest>", appended piece by piece (GCC 12 warns falsely on a literal plus a short string).
std::string graphPath(std::string_view id, std::string_view rest) {
    std::string path(1, '/');
    path += id;
    path += '/';
    path += rest;
    return path;
}

bool isWebAddress(std::string_view link) {
    return link.starts_with("https://") || link.starts_with("http://");
}

// Logs the answer (which comes without its token, so no token reaches the log) and takes the
// please-wait panel down; true when a user is logged in now.
bool logInAnswered(const platform::SocialLoginResult& result) {
    TDebug::Log("authCallback authCallback authCallback authCallback: " + result.rawResult);
    if (!result.error.empty()) TDebug::LogWarning("[FacebookWrapper] Log-in failed: " + result.error);
    PleaseWaitPanel::hide();
    // Asked of the network instead of read from the result: a user who was logged in before and
    // still is counts as logged in even if this request failed.
    const bool loggedIn = FacebookWrapper::isLoggedIn();
    if (!loggedIn) TDebug::Log("User cancelled login");
    return loggedIn;
}

} // namespace

const std::vector<std::string>& FacebookWrapper::defaultReadPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email", "user_friends",
                                                      "publish_actions"};
    return permissions;
}

const std::vector<std::string>& FacebookWrapper::defaultPublishPermissions() {
    static const std::vector<std::string> permissions{"publish_actions"};
    return permissions;
}

void FacebookWrapper::useSocialNetwork(std::shared_ptr<platform::SocialNetwork> network) {
    chosenNetwork() = std::move(network);
}

// The default network is made at the first call and then kept. It receives serverAddress as a
// function, not as a finished text. The returned reference can dangle once useSocialNetwork swaps
// the network, so do not store it.
platform::SocialNetwork& FacebookWrapper::socialNetwork() {
    std::shared_ptr<platform::SocialNetwork>& network = chosenNetwork();
    if (!network) network = std::make_shared<platform::GraphSocialNetwork>(serverAddress);
    return *network;
}

void FacebookWrapper::bootstrap() {
    // A second call would register for pauses and observe the session end twice.
    if (booted_) return;
    booted_ = true;
    platform::SocialNetwork& network = socialNetwork();
    if (network.isInitialized()) {
        initCallback();
    } else {
        engine::Handle<FacebookWrapper> self(this);
        network.initialize([self] {
            if (FacebookWrapper* wrapper = self.get()) wrapper->initCallback();
        });
    }
    // Does nothing beyond a log line unless a user is already logged in.
    tryCheckFBScore();
    ApplicationPauseController::registerForPauses(this);
    registeredForPauses_ = true;
    // The observer may outlive this component's usefulness, so it goes through a handle and does
    // nothing once the component is gone.
    engine::Handle<FacebookWrapper> self(this);
    NotificationServer::instance().addObserver(this, kSessionDidEnd, [self] {
        if (FacebookWrapper* wrapper = self.get()) wrapper->sessionEndNotification();
    });
}

void FacebookWrapper::onDestroy() {
    // The flag keeps a component that was never bootstrapped from deregistering something it did
    // not register.
    if (registeredForPauses_) ApplicationPauseController::deregisterForPauses(this);
    registeredForPauses_ = false;
}

void FacebookWrapper::initCallback() {
    platform::SocialNetwork& network = socialNetwork();
    // Being called back does not prove success, so the state is read again before the app is
    // activated.
    if (!network.isInitialized()) {
        TDebug::LogError("Failed to Initialize the Facebook SDK");
        return;
    }
    network.activateApp();
    notifyUpdate();
}

bool FacebookWrapper::isLoggedIn() {
    return socialNetwork().isLoggedIn();
}

void FacebookWrapper::tryLoginWithCallback(std::function<void(bool)> callback) {
    PleaseWaitPanel::show();
    socialNetwork().logInWithReadPermissions(
        instanceIfPresent() ? instanceIfPresent()->facebookReadPermissions : defaultReadPermissions(),
        [callback = std::move(callback)](const platform::SocialLoginResult& result) {
            const bool loggedIn = logInAnswered(result);
            if (callback) callback(loggedIn);
        });
}

// The callback runs whether the permission was granted or refused and is told neither. The caller
// has to ask hasPermission itself, as tryPostScore does.
void FacebookWrapper::tryGetPublishPermissionsWithCallback(std::function<void()> callback) {
    PleaseWaitPanel::show();
    socialNetwork().logInWithPublishPermissions(
        instanceIfPresent() ? instanceIfPresent()->facebookPublishPermissions : defaultPublishPermissions(),
        [callback = std::move(callback)](const platform::SocialLoginResult& result) {
            logInAnswered(result);
            if (callback) callback();
        });
}

void FacebookWrapper::logout() {
    socialNetwork().logOut();
    notifyUpdate();
}

void FacebookWrapper::tryCheckFBScore() {
    const bool loggedIn = isLoggedIn();
    TDebug::Log(std::string("tryCheckFBScore ") + trueFalse(loggedIn));
    if (!loggedIn) return;
    FacebookWrapper* self = instance();
    if (self == nullptr) return;
    // Raised before the request goes out, so shouldReloadScore refuses another fetch until
    // scoreGetCallback lowers it. This method does not test the flag itself; pacing is up to
    // callers that go through shouldReloadScore.
    self->loadingScores = true;
    notifyUpdate();
    const std::string query = composeAppQuery("scores");
    TDebug::Log("theQuery: " + query);
    engine::Handle<FacebookWrapper> handle(self);
    socialNetwork().graphRequest(query, platform::GraphMethod::GET,
                                 [handle](const platform::GraphResult& result) {
                                     if (FacebookWrapper* wrapper = handle.get())
                                         wrapper->scoreGetCallback(result);
                                 });
}

void FacebookWrapper::scoreGetCallback(const platform::GraphResult& result) {
    // A failed or malformed reply keeps the rows of the previous fetch and does not touch
    // lastTimeScoreChecked, so the next trigger need not wait out a new 90-second interval.
    if (result.error) {
        TDebug::LogWarning("[FacebookWrapper] The scores could not be loaded: " + *result.error);
    } else if (auto data = result.resultDictionary.find("data");
               data == result.resultDictionary.end() || !data->is_array()) {
        TDebug::LogWarning("[FacebookWrapper] The score reply holds no list of rows");
    } else {
        parseScores(*data);
        // Must be set before the automatic post. If the reply held no row of the player's,
        // postHighScore then finds the interval not yet over and posts the local best instead of
        // fetching again.
        lastTimeScoreChecked = engine::Time::timeSinceLevelLoad();
        // Cleared first, so the post it may lead to sees no fetch in flight.
        loadingScores = false;
        tryPostHighScoreAutomatically();
    }
    loadingScores = false;
    notifyUpdate();
}

void FacebookWrapper::parseScores(const nlohmann::json& list) {
    // A reply replaces the earlier rows instead of adding to them, so the friend count and the
    // player's row belong to the latest list.
    scoresInOrder.clear();
    playerScore.reset();
    friendCount = 0;
    TDebug::Log("queryList.Count: " + std::to_string(list.size()));
    // Every row counts: the friends screen and the friend rewards need them all, so finding the
    // player's own row does not end the reading.
    for (const nlohmann::json& row : list) {
        if (!row.is_object()) {
            TDebug::LogWarning("[FacebookWrapper] A score row that is not an object was skipped");
            continue;
        }
        // This may already announce a cached picture, before the row has joined the list;
        // scoreGetCallback announces again once the list is complete.
        std::shared_ptr<FacebookScore> score = FacebookScore::fromRow(row);
        scoresInOrder.push_back(score);
        // Depends on the current token: if nobody is logged in, each row counts as a friend's.
        if (!score->isPlayer()) {
            TDebug::Log("NOT PLAYER: " + score->dump());
            ++friendCount;
            continue;
        }
        TDebug::Log("PLAYER: " + score->dump());
        playerScore = score;
        userID = score->userID.value_or("");
        userName = score->userName.value_or("");
        // With a local best of 40 and the default limit, a posted 55 raises the best to 55, a
        // posted 40 changes nothing, and a posted 250000 is logged and ignored. The row itself
        // keeps the number the server sent.
        if (score->scoreValue <= maxWildsLevel()) continue;
        // Presence is tested apart from the value, so a limit of 0 is not mistaken for a missing
        // setting.
        const int plausible = EnvironmentController::objectForKey(maxPlausibleScoreKey)
                                  ? EnvironmentController::intForKey(maxPlausibleScoreKey)
                                  : defaultMaxPlausibleScore;
        if (score->scoreValue > plausible) {
            TDebug::LogWarning("[FacebookWrapper] The player's posted score " +
                               std::to_string(score->scoreValue) + " is beyond any wilds level (" +
                               std::to_string(plausible) + "); the local best stays");
            continue;
        }
        if (PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent())
            overseer->updateHighScoreFromExternal(score->scoreValue);
    }
}

// Highest first; rows with equal scores keep their earlier order, so tied friends do not swap
// places from one sort to the next. Until this is called the list stays in the server's order.
void FacebookWrapper::sortScores() {
    std::stable_sort(scoresInOrder.begin(), scoresInOrder.end(),
                     [](const auto& a, const auto& b) { return a->scoreValue > b->scoreValue; });
}

std::shared_ptr<FacebookScore> FacebookWrapper::scoreAtIndex(int i) const {
    // Any index outside the list, negative ones included, gives null, so callers must test the
    // result.
    if (i < 0 || i >= scoresCount()) return nullptr;
    return scoresInOrder[static_cast<size_t>(i)];
}

bool FacebookWrapper::shouldReloadScore() {
    FacebookWrapper* self = instanceIfPresent();
    if (self == nullptr || self->loadingScores) return false;
    // The starting value of -FLT_MAX makes the first check pass whatever the time. After a fetch
    // at second 100, second 190 is still refused because the difference must exceed 90; second 191
    // passes.
    return engine::Time::timeSinceLevelLoad() - self->lastTimeScoreChecked > reloadIntervalSeconds;
}

void FacebookWrapper::refreshFriendScores() {
    if (shouldReloadScore()) tryCheckFBScore();
}

void FacebookWrapper::sessionEndNotification() {
    if (shouldReloadScore()) tryCheckFBScore();
}

void FacebookWrapper::appDidReturnFromPause() {
    if (shouldReloadScore()) tryCheckFBScore();
}

bool FacebookWrapper::hasPermission(std::string_view permission) {
    const std::optional<platform::SocialAccessToken> token = socialNetwork().currentAccessToken();
    // No token means no permission, so a logged-out user needs no separate test.
    if (!token) return false;
    return std::any_of(
        token->permissions.begin(), token->permissions.end(),
        [permission](const std::string& p) { return SystemHelper::stringsMatch(p, permission); });
}

bool FacebookWrapper::canPostScore() {
    return isLoggedIn() && hasPermission("publish_actions");
}

int FacebookWrapper::maxWildsLevel() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    // Without an overseer the best is 0, which the unforced path of postHighScore does not post.
    return overseer != nullptr ? overseer->maxWildsLevel() : 0;
}

void FacebookWrapper::tryPostHighScoreAutomatically() {
    // Tested here because tryPostScore would otherwise open the permission request, and an
    // automatic post should not interrupt the player with it.
    if (canPostScore()) postHighScore(false);
}

// Unforced, it posts only a local best above the player's posted score: 42 against 30 is sent, 30
// against 30 is not. Forced, it skips that comparison and passes the local best on whatever it is.
void FacebookWrapper::postHighScore(bool force) {
    TDebug::Log("postHighScore");
    FacebookWrapper* self = instance();
    if (self == nullptr) return;
    const int best = maxWildsLevel();
    if (!force) {
        if (!self->playerScore || self->playerScore->scoreValue <= 0) {
            // Without a score row of the player's a fetch is asked for; right after one (within
            // the reload pacing) the local best is posted instead, so fetch and post do not ask
            // for each other for ever.
            if (shouldReloadScore())
                tryCheckFBScore();
            else if (!self->loadingScores && best > 0)
                tryPostScore(best);
            return;
        }
        if (self->playerScore->scoreValue >= best) return;
    }
    tryPostScore(best);
}

void FacebookWrapper::tryPostScore(int score) {
    const bool loggedIn = isLoggedIn();
    TDebug::Log(std::string("postHighScore ") + trueFalse(loggedIn) + " " + std::to_string(score));
    if (!loggedIn) return;
    FacebookWrapper* self = instance();
    if (self == nullptr) return;
    engine::Handle<FacebookWrapper> handle(self);
    if (hasPermission("publish_actions")) {
        self->sendScore(score);
        return;
    }
    // The score is captured by value, so the level sent is the one from when posting was asked
    // for, even if the best changes while the prompt is open. The permission is tested again
    // because the prompt may have been refused.
    tryGetPublishPermissionsWithCallback([handle, score] {
        FacebookWrapper* wrapper = handle.get();
        if (wrapper != nullptr && hasPermission("publish_actions")) wrapper->sendScore(score);
    });
}

void FacebookWrapper::sendScore(int score) {
    engine::Handle<FacebookWrapper> handle(this);
    // The score travels in the path, not in a body: 42 gives "/<user id>/scores?score=42".
    socialNetwork().graphRequest(composeUserQuery("scores?score=" + std::to_string(score)),
                                 platform::GraphMethod::POST,
                                 [handle, score](const platform::GraphResult& result) {
                                     FacebookWrapper* wrapper = handle.get();
                                     if (wrapper == nullptr) return;
                                     if (wrapper->playerScore) wrapper->playerScore->scoreValue = score;
                                     wrapper->scorePostCallback(result);
                                 });
}

void FacebookWrapper::scorePostCallback(const platform::GraphResult& result) {
    TDebug::Log("scorePostCallback ");
    if (result.error) {
        TDebug::Log("DID NOT POST SCORE, there was an error: " + *result.error);
        return;
    }
    auto success = result.resultDictionary.find("success");
    // Only a JSON boolean true counts as success; the text "true" or the number 1 does not.
    // Testing the type first also keeps get from throwing.
    if (success == result.resultDictionary.end() || !success->is_boolean() || !success->get<bool>()) {
        TDebug::Log("DID NOT POST SCORE!");
        return;
    }
    TDebug::Log("SUCCESSFULLY POSTED SCORE!");
    notifyUpdate();
}

std::string FacebookWrapper::composeAppQuery(std::string_view theEndBit) {
    return graphPath(EnvironmentController::stringForKey("FacebookAppID", ""), theEndBit);
}

std::string FacebookWrapper::composeUserQuery(std::string_view theEndBit) {
    const std::optional<platform::SocialAccessToken> token = socialNetwork().currentAccessToken();
    // Without a token the id part is empty, so a usable path needs a logged-in user; tryPostScore
    // checks that before sendScore composes one.
    return graphPath(token ? token->userId : std::string(), theEndBit);
}

void FacebookWrapper::sendAppInvite() {
    // Any marketplace other than Google Play uses the iOS settings.
    const bool google = EnvironmentController::marketplace() == EnvironmentMarketplace::GooglePlay;
    const std::string link = EnvironmentController::stringForKey(
        google ? "facebook app link Google" : "facebook app link iOS", "");
    const std::string picture = EnvironmentController::stringForKey(
        google ? "facebook app link icon Google" : "facebook app link icon iOS", "");
    // Both settings must pass, as one missing link stops the invite before the network is asked. A
    // missing setting reads as an empty text and fails here too.
    if (!isWebAddress(link) || !isWebAddress(picture)) {
        TDebug::LogError("[FacebookWrapper] The app invite links are missing or not web addresses");
        return;
    }
    socialNetwork().appInvite(link, picture, [](const platform::AppInviteResult&) {});
}

void FacebookWrapper::showFacebookUI(std::string_view returnUI) {
    // The panel is chosen from the log-in state at the moment of the call; a later log-in does not
    // switch it by itself.
    MenuController::callUIWithReturn(isLoggedIn() ? "FacebookPanel" : "FacebookNotLoggedInPanel", {},
                                     returnUI);
}

void FacebookWrapper::notifyUpdate() {
    // The notification carries no data, so observers must read the current state themselves. It is
    // sent for log-in details, scores and pictures alike.
    NotificationServer::instance().postNotification(kFacebookLoginDetailsHaveChanged);
}
