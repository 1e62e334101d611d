/*
 * Shows an error popup and runs a callback when it is tapped. The callback travels through the
 * menu in a PopupContext under the key "action", and setPanelContext takes it out again and
 * re-arms the tap.
 */
#include "services/social/FacebookErrorPanel.h"

#include "ui/menu/MenuController.h"
#include "ui/popups/PopupContext.h"

FacebookErrorPanel::FacebookErrorPanel() {
    handle("setPanelContext", &FacebookErrorPanel::setPanelContext);
    handle("panelDidTap", &FacebookErrorPanel::panelDidTap);
}

void FacebookErrorPanel::showErrorPanel(std::function<void()> completion) {
    MenuController::prepareUI(panelName);
    PopupContext context;
    context["action"] = PopupAction(std::move(completion));
    if (MenuController* menu = MenuController::instance())
        menu->showPanel(panelName, std::any(std::move(context)));
}

void FacebookErrorPanel::setPanelContext(const std::any& context) {
    const PopupContext* values = popupcontext::dictionary(context);
    completion = values != nullptr ? popupcontext::action(*values, "action") : nullptr;
    debounce = false;
}

void FacebookErrorPanel::panelDidTap() {
    if (debounce) return;
    debounce = true;
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
    // The callback is moved out and the member cleared before the call, so a callback that opens
    // this popup again does not have its new completion wiped afterwards.
    std::function<void()> done = std::move(completion);
    completion = nullptr;
    if (done) done();
}
