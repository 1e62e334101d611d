/*
 * Turns the release of the back key into at most one action. The handler offers the key to a chain
 * of takers, and the first that reports true ends the chain, so their order is their priority.
 * Only when all decline does it look at which panel is showing and perhaps ask about quitting.
 */
#include "ui/close/BackButton.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventHandlers.h"
#include "engine/core/ui/EventSystem.h"
#include "foundation/log/TDebug.h"
#include "ui/close/CloseButton.h"
#include "ui/close/ConfirmationPrompt.h"
#include "ui/menu/MenuController.h"

#include <optional>
#include <string>

// False means nothing was pressed and the key is still free for the next taker. True means the
// click was sent, whatever the listeners then did with it.
bool BackButtonPanelControl::handleBackButton() {
    engine::Button* button = getComponent<engine::Button>();
    if (button == nullptr || !button->isActiveAndEnabled() || !button->isInteractable()) return false;
    // Delivered as the event system delivers a tap's click.
    engine::PointerEventData click;
    click.pointerId = engine::EventSystem::kSyntheticPointer;
    click.pointerPress = gameObject();
    click.rawPointerPress = gameObject();
    click.eligibleForClick = true;
    click.clickCount = 1;
    engine::events::execute<engine::PointerClickHandler>(
        gameObject(), [&click](engine::PointerClickHandler& h) { h.onPointerClick(click); });
    return true;
}

// Reacts to the release, so holding the key down does not repeat the action.
void BackButtonHandler::update() {
    if (engine::Input::getKeyUp(engine::KeyCode::Escape)) handleBackButton();
}

void BackButtonHandler::handleBackButton() {
    TDebug::LogPink("[BackButtonHandler] Back button is happening! Check for tap-to-dismiss panels first");
    if (auto* control = engine::findObjectOfType<BackButtonPanelControl>();
        control && control->handleBackButton())
        return;

    TDebug::LogPink("[BackButtonHandler] No tap-to-dismiss panels... Check for standard close button");
    if (CloseButton::canHandleBackButton()) return;

    TDebug::LogPink(
        "[BackButtonHandler] No pause panel... Probably a special case.. Check for are you sure panel");
    if (ConfirmationPrompt::answerOpenWithNo()) return;

    TDebug::LogPink("[BackButtonHandler] No bomb panel... Check for app exit I guess...");
    // Stays empty when neither panel shows, and the key then does nothing. FitoutPanel wins if
    // both are showing.
    std::optional<std::string> returnName;
    if (MenuController::panelIsShowing("FitoutPanel"))
        returnName = "FitoutPanel";
    else if (MenuController::panelIsShowing("QuestPanel"))
        returnName = "QuestPanel";
    if (returnName) {
        const std::string name = *returnName;
        // Answering no brings the same panel back. The callback holds its own copy of the name
        // because it can run after this function has returned. With no popup installed, show runs
        // the no branch at once, so the game does not quit.
        ConfirmationPrompt::show({"MENU_LABEL_QUIT_CONFIRM",
                                  {},
                                  [] { engine::Application::quit(); },
                                  [name] { MenuController::showUI(name, {}); }});
        return;
    }

    TDebug::LogPink("[BackButtonHandler] Please wait may be showing... So we do nuzzink");
}
