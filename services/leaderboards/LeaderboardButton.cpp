/*
 * Sets the button's picture whenever it is enabled, and on a click opens the board or, when signed
 * out, requests a sign-in and shows an error panel.
 */
#include "services/leaderboards/LeaderboardButton.h"

#include "engine/core/Application.h"
#include "engine/core/ui/Image.h"
#include "foundation/config/EnvironmentController.h"
#include "services/leaderboards/LeaderboardController.h"
#include "ui/popups/FullScreenErrorPanel.h"

void LeaderboardButton::onEnable() {
    engine::Image* image = icon.get();
    if (image == nullptr) return;
    const bool google = EnvironmentController::marketplace() == EnvironmentMarketplace::GooglePlay;
    image->picture = google ? googleImage : appleImage;
}

void LeaderboardButton::OnButtonClick() {
    LeaderboardController& leaderboards = LeaderboardController::instance();
    if (leaderboards.userIsSignedIn()) {
        leaderboards.showLeaderboards();
        return;
    }
    leaderboards.retryLogin();
    // The panel does not depend on how retryLogin ends. It follows the running platform, whereas
    // the picture follows the configured marketplace.
    if (engine::Application::platform() == "Android")
        FullScreenErrorPanel::showGooglePlayGamesError(nullptr);
    else
        FullScreenErrorPanel::showGameCenterError(nullptr);
}
