/*
 * Shows an ad error panel and runs the caller's completion after the panel has gone.
 * showErrorPanel sends the completion along as the panel's std::any context, and setPanelContext
 * stores it. A tap asks the menu to hide the panel, and panelDidMoveOut then runs what was stored.
 */
#include "services/ads/AdErrorPanels.h"

#include "foundation/log/TDebug.h"
#include "ui/menu/MenuController.h"

AdErrorPanelBase::AdErrorPanelBase() {
    handle("setPanelContext", &AdErrorPanelBase::setPanelContext);
    handle("panelDidMoveOut", &AdErrorPanelBase::panelDidMoveOut);
}

void AdErrorPanelBase::showErrorPanel(std::string_view panelName, Completion completion) {
    MenuController* menu = MenuController::instance();
    MenuController::prepareUI(panelName);
    if (menu == nullptr || menu->panelWithName(panelName) == nullptr) {
        TDebug::LogError("[AdNetworkController] No panel " + std::string(panelName) + " to show");
        if (completion) completion();
        return;
    }
    menu->showPanel(panelName, std::any(std::move(completion)));
}

void AdErrorPanelBase::setPanelContext(const std::any& context) {
    // The pointer form of any_cast gives null for another type instead of throwing; completion is
    // then emptied, so none is left from an earlier showing.
    const Completion* given = std::any_cast<Completion>(&context);
    completion = given != nullptr ? *given : nullptr;
    debounce = false;
}

void AdErrorPanelBase::panelDidTap() {
    if (debounce) return;
    debounce = true;
    TDebug::LogBlue("[" + std::string(className()) + "] Panel did tap");
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName());
}

void AdErrorPanelBase::panelDidMoveOut() {
    // Taken out before the call, so a second move-out finds nothing and a completion that shows
    // this panel again can store a new one.
    Completion done = std::move(completion);
    completion = nullptr;
    if (done) done();
}

void AdUnavailableErrorPanel::showAdUnavailableError(Completion completion) {
    showErrorPanel(panelNameValue, std::move(completion));
}

void AdSkippedErrorPanel::showAdSkippedError(Completion completion) {
    showErrorPanel(panelNameValue, std::move(completion));
}
