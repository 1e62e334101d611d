/*
 * Shows and hides the please-wait panel by name; without a menu controller, show stops after
 * prepareUI and hide does nothing.
 */
#include "ui/popups/PleaseWaitPanel.h"

#include "ui/menu/MenuController.h"

void PleaseWaitPanel::show() {
    MenuController::prepareUI(panelName);
    if (MenuController* menu = MenuController::instance()) menu->showPanel(panelName, {});
}

void PleaseWaitPanel::hide() {
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
}
