/*
 * Registers a handler for the panel's move-in message; when that arrives and the setting is off,
 * the button goes first and then this component. A press just sets the bot's autotesterActive
 * flag.
 */
#include "devtools/autotest/StartAutotestButton.h"

#include "devtools/autotest/AutotestController.h"
#include "engine/core/GameObject.h"
#include "foundation/config/EnvironmentController.h"

StartAutotestButton::StartAutotestButton() {
    handle("panelWillMoveIn", &StartAutotestButton::panelWillMoveIn);
}

void StartAutotestButton::panelWillMoveIn() {
    if (EnvironmentController::boolForKey("showAutoplayerButton")) return;
    if (engine::GameObject* button = autoplayerButton.get()) engine::destroy(button);
    engine::destroy(this);
}

void StartAutotestButton::buttonWasPressed() {
    if (AutotestController* bot = AutotestController::instance()) bot->autotesterActive = true;
}
