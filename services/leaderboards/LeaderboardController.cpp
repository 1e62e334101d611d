/*
 * Owns the shared leaderboard front and forwards its calls to a platform object picked at
 * bootstrap. Until bootstrap has run there is no such object: scores and requests are dropped and
 * both questions answer false. Scores come in through setHighScore or submitHighScore, and only
 * the first also runs the social hook.
 */
#include "services/leaderboards/LeaderboardController.h"

#include "engine/core/Application.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "progression/achievements/AchievementController.h"

namespace {

std::unique_ptr<LeaderboardController>& shared() {
    static std::unique_ptr<LeaderboardController> controller;
    return controller;
}

LeaderboardHooks leaderboardHooks;

const char* marketplaceName(EnvironmentMarketplace marketplace) {
    switch (marketplace) {
    case EnvironmentMarketplace::iOS:
        return "iOS";
    case EnvironmentMarketplace::tvOS:
        return "tvOS";
    case EnvironmentMarketplace::GooglePlay:
        return "GooglePlay";
    case EnvironmentMarketplace::Amazon:
        return "Amazon";
    // There is no default label, so a compiler that checks switches can point out a store added to
    // the enum but not here.
    case EnvironmentMarketplace::Unknown:
        break;
    }
    return "Unknown";
}

// Desktop is whatever is not one of the three device names, so an unfamiliar platform name counts
// as desktop too.
bool isDesktopBuild() {
    const std::string name = engine::Application::platform();
    return name != "Android" && name != "IPhonePlayer" && name != "tvOS";
}

std::shared_ptr<LeaderboardPlatformBase> unsupported() {
    TDebug::Log("[LeaderboardController] Bootstrapping UNKNOWN/UNSUPPORTED platform");
    return std::make_shared<LeaderboardPlatformBase>();
}

} // namespace

LeaderboardController& LeaderboardController::instance() {
    if (!shared()) shared() = std::make_unique<LeaderboardController>();
    return *shared();
}

// References taken from instance() before this are dead afterwards. The next instance() call makes
// a new front, which needs its own bootstrap.
void LeaderboardController::resetShared() {
    shared().reset();
}

LeaderboardHooks& LeaderboardHooks::current() {
    return leaderboardHooks;
}

std::string LeaderboardController::googleLeaderboardID() {
    // The "" fallback makes a missing setting look like an empty one, and both lead to the default
    // id.
    std::string id = EnvironmentController::stringForKey("googleLeaderboardID", "");
    return id.empty() ? defaultGoogleLeaderboardID : id;
}

// Each path returns an object, never null; bootstrap relies on this when it calls the result
// untested.
std::shared_ptr<LeaderboardPlatformBase> LeaderboardController::choosePlatform() {
    // Tested first, so the setting overrides every store and the desktop boards as well.
    if (EnvironmentController::boolForKey("disableLeaderboardController")) return unsupported();
    const EnvironmentMarketplace marketplace = EnvironmentController::marketplace();
    // A desktop build configured for Google Play or Amazon skips this block and gets that store's
    // board below.
    if (isDesktopBuild() && marketplace != EnvironmentMarketplace::GooglePlay &&
        marketplace != EnvironmentMarketplace::Amazon) {
        if (auto services = AchievementController::sharedGameServices()) {
            TDebug::Log("[LeaderboardController] Bootstrapping DESKTOP - game services");
            auto board = std::make_shared<LeaderboardPlatformGooglePlay>(services);
            board->leaderboardID = googleLeaderboardID();
            return board;
        }
        TDebug::Log("[LeaderboardController] Bootstrapping DESKTOP - fake leaderboard");
        return std::make_shared<LeaderboardPlatformEditor>();
    }
    TDebug::Log(std::string("[LeaderboardController] Bootstrapping ANDROID - ") +
                marketplaceName(marketplace));
    if (marketplace == EnvironmentMarketplace::GooglePlay) {
        auto board =
            std::make_shared<LeaderboardPlatformGooglePlay>(AchievementController::sharedGameServices());
        board->leaderboardID = googleLeaderboardID();
        return board;
    }
    if (marketplace == EnvironmentMarketplace::Amazon) {
        auto board = std::make_shared<LeaderboardPlatformAmazon>();
        board->leaderboardID = amazonLeaderboardID;
        return board;
    }
    return unsupported();
}

void LeaderboardController::bootstrap() {
    if (hasBeenBootstrapped) return;
    // Set before the work, so a nested call cannot choose a second platform. Later changes to the
    // settings have no effect on this front.
    hasBeenBootstrapped = true;
    TDebug::Log("[LeaderboardController] Bootstrapping");
    platformLeaderboard = choosePlatform();
    platformLeaderboard->bootstrap();
}

void LeaderboardController::setHighScore(int newMaxLevel) {
    if (platformLeaderboard) platformLeaderboard->setNewHighScore(newMaxLevel);
    // Tested because nothing may be attached to the hook. It does not depend on the platform, so
    // it runs even before bootstrap.
    if (LeaderboardHooks::current().tryPostHighScoreAutomatically)
        LeaderboardHooks::current().tryPostHighScoreAutomatically();
}

void LeaderboardController::submitHighScore(int maxWildsLevel) {
    if (platformLeaderboard) platformLeaderboard->setNewHighScore(maxWildsLevel);
}

void LeaderboardController::showLeaderboards() {
    if (platformLeaderboard) platformLeaderboard->showLeaderboards();
}

void LeaderboardController::retryLogin() {
    if (platformLeaderboard) platformLeaderboard->relogin();
}

bool LeaderboardController::leaderboardsAreAvailable() {
    return platformLeaderboard && platformLeaderboard->leaderboardsAreAvailable();
}

bool LeaderboardController::userIsSignedIn() {
    // False before bootstrap as well as when signed out, so LeaderboardButton then takes its
    // sign-in path.
    return platformLeaderboard && platformLeaderboard->userIsSignedIn();
}
