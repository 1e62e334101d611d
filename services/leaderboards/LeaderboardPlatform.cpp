/*
 * Signs the player in to a game service, reports best scores to it and turns loaded scores into
 * FriendScore rows posted on the notification bus. In the game services version, bootstrap leads
 * to relogin, whose answer arrives in loginCallback; a success there sends a waiting best first
 * and then loads the scores. The desktop fake imitates the sign-in and the score load with two
 * timed steps and posts the same notification. Both classes hand weak pointers to their delayed
 * sign-in callbacks, so they must be owned by a shared_ptr, or those callbacks find nothing to act
 * on.
 */
#include "services/leaderboards/LeaderboardPlatform.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "platform/gameservices/GameServices.h"
#include "services/bus/ServiceMessages.h"

#include <exception>

// Strictly less-than, as std::sort requires; rows with equal scores count as equivalent whatever
// their names.
bool FriendScore_SortByScore(const FriendScore& a, const FriendScore& b) {
    return a.score < b.score;
}

namespace {

// The payload is a std::any holding a std::vector<FriendScore>, so an observer has to cast to
// exactly that type.
void postScores(const std::vector<FriendScore>& rows) {
    NotificationServer::instance().postNotification(kLeaderboardScoresDidLoadNotification, std::any(rows));
}

// Holds the fake platform's delays; lives across scene loads like the platform itself.
class LeaderboardEditorTimer : public engine::Component {};

// The handle is tested on each call: the object is built on first use, and built again should the
// handle ever come back null.
engine::Component* editorTimer() {
    static engine::Handle<LeaderboardEditorTimer> timer;
    if (timer.get() == nullptr) {
        auto* object = engine::GameObject::create("LeaderboardPlatformEditor");
        object->setDontDestroyOnLoad(true);
        timer = object->addComponent<LeaderboardEditorTimer>();
    }
    return timer.get();
}

} // namespace

// ---- game services ----

LeaderboardPlatformGooglePlay::LeaderboardPlatformGooglePlay(std::shared_ptr<platform::GameServices> services)
    : services(std::move(services)) {}

// Asks the service itself, while leaderboardsAreAvailable reads the flag last set by
// loginCallback, so the two can differ until an answer has arrived.
bool LeaderboardPlatformGooglePlay::userIsSignedIn() {
    return services != nullptr && services->isAuthenticated();
}

void LeaderboardPlatformGooglePlay::bootstrap() {
    if (services == nullptr) return;
    try {
        services->setDebugLog(true);
        // An existing sign-in skips the setup but still goes through loginCallback, so that a
        // waiting best is sent and the scores are loaded.
        if (services->isAuthenticated()) {
            TDebug::Log("[LeaderboardPlatformGooglePlay] Player already authenticated!");
            loginCallback(true);
            return;
        }
        services->configure(true);
        services->initialize();
        services->activate();
        relogin();
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[LeaderboardPlatformGooglePlay] Exception thrown during bootstrap: ") +
                         e.what());
    }
}

void LeaderboardPlatformGooglePlay::relogin() {
    if (services == nullptr) return;
    TDebug::Log("[LeaderboardPlatformGooglePlay] Try to authenticate");
    try {
        // The answer may come after this object is gone; the lock then fails and the answer is
        // dropped. The try block covers only what authenticate throws during the call, not a
        // callback that runs later.
        std::weak_ptr<LeaderboardPlatformGooglePlay> self = weak_from_this();
        services->authenticate([self](bool success) {
            if (auto platform = self.lock()) platform->loginCallback(success);
        });
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[LeaderboardPlatformGooglePlay] Exception thrown during relogin: ") +
                         e.what());
    }
}

void LeaderboardPlatformGooglePlay::loginCallback(bool success) {
    TDebug::Log(std::string("[LeaderboardPlatformGooglePlay] Authenticate: ") + (success ? "True" : "False"));
    playerIsAuthenticated = success;
    if (!success) return;
    if (highScoreWaitingToBeSent) {
        // Cleared before the resend: the failure callback stores a score only while the flag is
        // clear, so clearing it afterwards could lose a report that fails at once.
        // playerIsAuthenticated is already true here, otherwise setNewHighScore would just put the
        // score back to wait.
        highScoreWaitingToBeSent = false;
        setNewHighScore(highScoreThatIsWaiting);
    }
    loadScores();
}

// While signed out one score waits, and a newer call replaces it without comparing: 12 and then 15
// leaves 15. Once signed in, a score waits again only if its report fails.
void LeaderboardPlatformGooglePlay::setNewHighScore(int newMaxLevel) {
    TDebug::Log("[LeaderboardPlatformGooglePlay] Set new high score: " + std::to_string(newMaxLevel));
    TDebug::Log("[LeaderboardPlatformGooglePlay] leaderboardID: " + leaderboardID);
    if (services == nullptr || !playerIsAuthenticated) {
        TDebug::Log("[LeaderboardPlatformGooglePlay] Player is logged out, will wait till next time");
        highScoreWaitingToBeSent = true;
        highScoreThatIsWaiting = newMaxLevel;
        return;
    }
    std::weak_ptr<LeaderboardPlatformGooglePlay> self = weak_from_this();
    services->reportScore(newMaxLevel, leaderboardID, [self, newMaxLevel](bool success) {
        auto platform = self.lock();
        if (!platform) return;
        if (success) {
            TDebug::Log("[LeaderboardPlatformGooglePlay] setNewHighScore: SUCCESS");
            return;
        }
        TDebug::Log("[LeaderboardPlatformGooglePlay] setNewHighScore: FAILED");
        // A later best sent meanwhile stays the one waiting.
        if (!platform->highScoreWaitingToBeSent) {
            // Kept until the next successful loginCallback; this class starts no retry of its own.
            platform->highScoreWaitingToBeSent = true;
            platform->highScoreThatIsWaiting = newMaxLevel;
        }
    });
}

void LeaderboardPlatformGooglePlay::showLeaderboards() {
    if (services != nullptr && playerIsAuthenticated) services->showLeaderboardUI();
}

void LeaderboardPlatformGooglePlay::loadScores() {
    if (services == nullptr) return;
    TDebug::Log("[LeaderboardPlatformGooglePlay] Try to load scores: " + leaderboardID);
    // The callback captures nothing of this object, so loaded rows are posted even if the platform
    // has been destroyed meanwhile.
    services->loadScores(leaderboardID, [](bool success, std::vector<platform::GameServices::Score> scores) {
        TDebug::Log(std::string("[LeaderboardPlatformGooglePlay] Loaded scores? ") +
                    (success ? "True" : "False"));
        if (!success) {
            TDebug::Log("[LeaderboardPlatformGooglePlay]  No scores to load");
            return;
        }
        TDebug::Log("[LeaderboardPlatformGooglePlay] Got " + std::to_string(scores.size()) + " scores");
        std::vector<FriendScore> rows;
        for (const auto& score : scores) {
            rows.push_back({score.userId, static_cast<int>(score.value)});
            TDebug::Log("[LeaderboardPlatformGooglePlay] Load: " + score.userId + " " +
                        std::to_string(score.value));
        }
        // An empty load posts nothing, so the notification can't serve as a sign that loading has
        // ended.
        if (!rows.empty()) postScores(rows);
    });
}

// ---- desktop fake ----

void LeaderboardPlatformEditor::bootstrap() {
    TDebug::Log("[LeaderboardPlatformEditor] Bootstrap");
    engine::Component* timer = editorTimer();
    std::weak_ptr<LeaderboardPlatformEditor> self = weak_from_this();
    // The second delay starts inside the first, so the sign-in comes after 2 seconds and the
    // scores after 4. If the platform is gone at the first step, neither happens.
    AnimationHelper::playAfterDelay(timer, stepSeconds, [self, timer] {
        auto platform = self.lock();
        if (!platform) return;
        TDebug::Log("[LeaderboardPlatformEditor] playerAuthenticatedEvent");
        platform->signedIn = true;
        AnimationHelper::playAfterDelay(timer, stepSeconds, [] {
            TDebug::Log("[LeaderboardPlatformEditor] scoresLoadedEvent");
            std::vector<FriendScore> rows;
            // Neighbouring ranges overlap by 50, so the order can vary: friend 3 draws from 600 up
            // towards 850, friend 4 from 800 up towards 1050.
            for (int i = 0; i < fakeFriendCount; ++i)
                rows.push_back(
                    {"fakeFriend" + std::to_string(i), engine::Random::range(200 * i, 200 * i + 250)});
            postScores(rows);
        });
    });
}
