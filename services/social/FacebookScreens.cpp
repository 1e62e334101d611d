/*
 * Picks the menu group to go back to, using the default when no menu or remembered group exists.
 */
#include "services/social/FacebookScreens.h"

#include "engine/core/Engine.h"
#include "ui/menu/MenuController.h"

std::string FacebookScreens::returnGroup() {
    const MenuController* menu = engine::findObjectOfType<MenuController>();
    if (menu != nullptr && menu->callingPanelReturnUI) return *menu->callingPanelReturnUI;
    return defaultReturnGroup;
}
