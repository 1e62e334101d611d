/*
 * Refreshes the achievement badge on each arrival and opens the screens behind the buttons. It
 * also holds the single ScreenHooks object that ScreenHooks::current returns.
 */
#include "progression/screens/OptionsPanel.h"

#include "progression/screens/ScreenHooks.h"
#include "ui/menu/MenuController.h"

namespace {
ScreenHooks screenHooks;
}

ScreenHooks& ScreenHooks::current() {
    return screenHooks;
}

OptionsPanel::OptionsPanel() {
    handle("panelWillMoveIn", &OptionsPanel::panelWillMoveIn);
}

void OptionsPanel::panelWillMoveIn() {
    updateAchievementBadge();
}

void OptionsPanel::updateAchievementBadge() {
    engine::GameObject* badge = achievementBadge.get();
    if (!badge) return;
    const auto& uncollected = ScreenHooks::current().hasUncollectedAchievements;
    // An unset hook hides the badge.
    badge->setActive(uncollected && uncollected());
}

void OptionsPanel::achievementButtonWasPressed() {
    // The options are hidden before the next screen is shown, and no return target is passed.
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
    MenuController::showUI("AchievementPanel");
}

void OptionsPanel::otherGamesWasPressed() {
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
    MenuController::showUI("OtherGamesPanel");
}

void OptionsPanel::creditsButtonWasPressed() {
    // Unlike the other two buttons, this names the options as the screen to return to.
    MenuController::callUIWithReturn("CreditsPanel", {}, panelName);
}
