/*
 * Runs the shared close button through static calls on the singleton. Panels moving in and out set
 * its visibility and texts, and each such change also puts it back in its drawing place. A tap and
 * the back key meet in closeButtonWasPressed, which either closes directly or hands closeAction to
 * the confirmation as its yes answer.
 */
#include "ui/close/CloseButton.h"

#include "engine/core/GameObject.h"
#include "ui/close/ConfirmationPrompt.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"
#include "ui/sound/UISound.h"

#include <algorithm>

namespace {
constexpr const char* kPleaseWait = "pleaseWait";
}

// Does nothing without an instance. The keys are replaced on each call, so a panel with no confirm
// key does not inherit the previous panel's question.
void CloseButton::show(bool visible, std::string_view confirmKey, std::string_view warningKey) {
    CloseButton* cb = instance();
    if (cb == nullptr) return;
    cb->confirmTextKey = visible ? std::string(confirmKey) : std::string{};
    cb->warningTextKey = visible ? std::string(warningKey) : std::string{};
    if (engine::GameObject* button = cb->closeButton.get()) button->setActive(visible);
    shiftPositionInHierarchy();
}

// Needs both the instance and the button. The panel is prepared before it is looked up, and the
// button joins its new parent before any index is read, because sibling indices count only within
// one parent.
void CloseButton::shiftPositionInHierarchy() {
    CloseButton* cb = instance();
    if (cb == nullptr) return;
    engine::GameObject* button = cb->closeButton.get();
    if (button == nullptr) return;
    MenuController::prepareUI(kPleaseWait);
    button->setParent(cb->gameObject()->parent(), false);
    MenuController* mc = MenuController::instance();
    PanelMover* pleaseWait = mc ? mc->panelWithName(kPleaseWait) : nullptr;
    if (pleaseWait != nullptr) {
        // Drawn just beneath the panel: the index is taken after the button left its place.
        engine::GameObject* panel = pleaseWait->gameObject();
        const int panelIndex = panel->siblingIndex();
        // Moving the button out from below the panel shifts the panel down by one. Button 2 and
        // panel 5 give index 4, leaving the panel at 5. Button 7 and panel 5 give index 5, which
        // pushes the panel to 6.
        int index = std::max(0, panelIndex - 1);
        if (panel->parent() == button->parent() && button->siblingIndex() > panelIndex) index = panelIndex;
        button->setSiblingIndex(index);
    } else {
        button->setSiblingIndex(static_cast<int>(button->parent() ? button->parent()->childCount() : 0));
    }
}

// Reads the button's own flag, so it can be true under an inactive parent; canHandleBackButton
// asks for the whole hierarchy instead.
bool CloseButton::isShowing() {
    CloseButton* cb = instance();
    engine::GameObject* button = cb ? cb->closeButton.get() : nullptr;
    return button != nullptr && button->activeSelf();
}

// True means the press was taken, even if it has only opened a confirmation and nothing is closed
// yet.
bool CloseButton::canHandleBackButton() {
    CloseButton* cb = instance();
    engine::GameObject* button = cb ? cb->closeButton.get() : nullptr;
    if (button == nullptr || !button->activeInHierarchy()) return false;
    cb->closeButtonWasPressed();
    return true;
}

void CloseButton::closeAction() {
    MenuController* mc = MenuController::instance();
    if (mc == nullptr) return;
    if (mc->hasCallingPanel())
        MenuController::returnToCallingPanel();
    else
        MenuController::clearToMain();
}

void CloseButton::closeButtonWasPressed() {
    UISound::play("UI_Button_Press_Close");
    if (confirmTextKey.empty()) {
        closeAction();
        return;
    }
    // No needs no action, since the screen simply stays. closeAction is static, so the callback
    // does not depend on this component still existing.
    ConfirmationPrompt::show({confirmTextKey, warningTextKey, [] { closeAction(); }, nullptr});
}

void CloseButton::goBackWasPressed() {
    MenuController::clearToMain();
}

void CloseButton::goBackNoAd() {
    MenuController::clearToMain();
}

CloseButtonPanelControl::CloseButtonPanelControl() {
    handle("panelWillMoveIn", &CloseButtonPanelControl::panelWillMoveIn);
    handle("panelWillMoveOut", &CloseButtonPanelControl::panelWillMoveOut);
}

// The warning key is passed empty, so a panel's confirmation carries no warning line.
void CloseButtonPanelControl::panelWillMoveIn() {
    CloseButton::show(true, closeConfirmKey, {});
}

void CloseButtonPanelControl::panelWillMoveOut() {
    CloseButton::show(false, {}, {});
}
