/*
 * Puts the rating question to the player and passes the answer to RateMeController before closing.
 * `answered` is cleared at each move-in and set by the first button, so one answer counts per
 * showing. Without a controller the panel still shows its text and closes.
 */
#include "progression/rateme/RateMePanel.h"

#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/rateme/RateMeController.h"
#include "progression/rateme/RateMeHooks.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

RateMePanel::RateMePanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
}

void RateMePanel::panelWillMoveIn() {
    answered = false;
    // The wait starts when the question appears, not when it is answered, so closing the game with
    // the panel open counts as having been asked.
    if (RateMeController* rateMe = RateMeController::instanceIfPresent()) rateMe->promptWasShown();
    engine::Text* text = message.get();
    if (text == nullptr) return;
    // No coins where the platform's own prompt is used: nothing tells whether the player rated.
    const int coins = EnvironmentController::intForKey(kCoinsForRateUsKey);
    if (coins <= 0 || RateMeHooks::current().canRequestAppStoreReview.callOr(false)) {
        text->setText(LocalizationController::stringForKey("rate_me_text_plain"));
        return;
    }
    std::string line = LocalizationController::stringForKey("rate_me_text");
    // Only the first "<1>" is filled: with 50 coins, "<1> coins" becomes "50 coins".
    if (const size_t at = line.find("<1>"); at != std::string::npos)
        line.replace(at, 3, std::to_string(coins));
    text->setText(line);
}

void RateMePanel::rateButtonWasPressed() {
    if (answered) return;
    answered = true;
    // The answer is saved before the player is sent away, so it holds even if the game is closed
    // meanwhile.
    if (RateMeController* rateMe = RateMeController::instanceIfPresent()) rateMe->userAgreedToRate();
    RateMeController::showRateMeSite();
    leave();
}

void RateMePanel::declineButtonWasPressed() {
    if (answered) return;
    answered = true;
    if (RateMeController* rateMe = RateMeController::instanceIfPresent()) rateMe->userDeclined();
    leave();
}

void RateMePanel::laterButtonWasPressed() {
    if (answered) return;
    answered = true;
    leave();
}

void RateMePanel::leave() {
    MenuController* menu = MenuController::instance();
    if (menu == nullptr) return;
    if (menu->hasCallingPanel())
        MenuController::returnToCallingPanel();
    else
        menu->hidePanel(panelName);
}
