/*
 * Shows an error text and waits for one tap. The static functions send a text key and a completion
 * through the menu as a PopupContext; setPanelContext unpacks them, and panelDidTap hides the
 * panel and runs the completion.
 */
#include "ui/popups/FullScreenErrorPanel.h"

#include "engine/core/ui/Text.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

FullScreenErrorPanel::FullScreenErrorPanel() {
    handle("setPanelContext", &FullScreenErrorPanel::setPanelContext);
}

void FullScreenErrorPanel::showErrorPanel(std::string_view errorLocKey, PopupAction completion) {
    MenuController::prepareUI(panelName);
    PopupContext context;
    context["errorlockey"] = std::string(errorLocKey);
    context["action"] = std::move(completion);
    // Without a menu controller nothing is shown and the completion does not run.
    if (MenuController* menu = MenuController::instance())
        menu->showPanel(panelName, std::any(std::move(context)));
}

void FullScreenErrorPanel::showGameCenterError(PopupAction completion) {
    showErrorPanel("GAME_CENTER_ERROR", std::move(completion));
}

void FullScreenErrorPanel::showGooglePlayGamesError(PopupAction completion) {
    showErrorPanel("google_play_games_error", std::move(completion));
}

void FullScreenErrorPanel::setPanelContext(const std::any& theContext) {
    static const PopupContext empty;
    const PopupContext* found = popupcontext::dictionary(theContext);
    const PopupContext& context = found ? *found : empty;
    const std::optional<std::string> key = popupcontext::text(context, "errorlockey");
    // A missing key, or a context of another kind, still replaces the previous error's text.
    if (engine::Text* text = errorText.get())
        text->setText(key ? LocalizationController::stringForKey(*key)
                          : LocalizationController::stringForKey(static_cast<const char*>(nullptr)));
    completion = popupcontext::action(context, "action");
    // Lets the next error on this same panel be tapped away.
    panelWasTapped = false;
}

void FullScreenErrorPanel::panelDidTap() {
    if (panelWasTapped) return;
    panelWasTapped = true;
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
    // Taken out and cleared before the call, so a completion that shows another error can store a
    // new one without it being wiped.
    PopupAction done = std::move(completion);
    completion = nullptr;
    if (done) done();
}
