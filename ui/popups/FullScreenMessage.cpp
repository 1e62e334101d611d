/*
 * Shows one localised text over the whole screen and runs a callback after the player has tapped
 * it away. showMessage packs the text key and the callback into a context, setPanelContext unpacks
 * it, and the move handlers registered in the constructor do the rest. debounce is set before the
 * move in, cleared when the intro ends and set again by the tap that is accepted. The close
 * button's state is saved on the way in and put back on the way out.
 */
#include "ui/popups/FullScreenMessage.h"

#include "engine/core/ui/Text.h"
#include "ui/close/CloseButton.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

FullScreenMessage::FullScreenMessage() {
    handle("setPanelContext", &FullScreenMessage::setPanelContext);
    handle("panelWillMoveIn", &FullScreenMessage::panelWillMoveIn);
    handle("panelDidMoveIn", &FullScreenMessage::panelDidMoveIn);
    handle("panelWillMoveOut", &FullScreenMessage::panelWillMoveOut);
    handle("panelDidMoveOut", &FullScreenMessage::panelDidMoveOut);
}

void FullScreenMessage::showMessage(std::string_view contentKey, PopupAction completion) {
    MenuController::prepareUI(panelName);
    PopupContext context;
    context["action"] = std::move(completion);
    context["key"] = std::string(contentKey);
    if (MenuController* menu = MenuController::instance())
        menu->showPanel(panelName, std::any(std::move(context)));
}

void FullScreenMessage::setPanelContext(const std::any& theContext) {
    static const PopupContext empty;
    const PopupContext* found = popupcontext::dictionary(theContext);
    const PopupContext& context = found ? *found : empty;
    // Assigned even when the context has no action, so a callback left by an earlier context
    // cannot run for this message.
    completion = popupcontext::action(context, "action");
    const std::optional<std::string> key = popupcontext::text(context, "key");
    if (engine::Text* text = content.get())
        text->setText(key ? LocalizationController::stringForKey(*key)
                          : LocalizationController::stringForKey(static_cast<const char*>(nullptr)));
}

void FullScreenMessage::panelWillMoveIn() {
    // A button that was already hidden is remembered as such, and panelDidMoveOut then leaves it
    // hidden.
    closeButtonWasShowing = CloseButton::isShowing();
    if (closeButtonWasShowing) {
        if (CloseButton* close = CloseButton::instanceIfPresent()) {
            closeConfirmKey_ = close->confirmTextKey;
            closeWarningKey_ = close->warningTextKey;
        }
        CloseButton::show(false);
    }
    debounce = true;
    // Each step is tested on its own because calling an empty std::function throws.
    if (moveInAnimation.stop) moveInAnimation.stop();
    if (moveInAnimation.moveToFront) moveInAnimation.moveToFront();
}

void FullScreenMessage::panelDidMoveIn() {
    if (!moveInAnimation) {
        debounce = false;
        return;
    }
    // The play may finish after this component is gone; the handle then gives null and the
    // callback does nothing.
    engine::Handle<FullScreenMessage> self(this);
    moveInAnimation.goForward([self] {
        if (FullScreenMessage* message = self.get()) message->debounce = false;
    });
}

void FullScreenMessage::panelDidTap() {
    if (debounce) return;
    debounce = true;
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
}

void FullScreenMessage::panelWillMoveOut() {
    if (moveInAnimation.goReverse) moveInAnimation.goReverse();
}

void FullScreenMessage::panelDidMoveOut() {
    if (closeButtonWasShowing) {
        closeButtonWasShowing = false;
        CloseButton::show(true, closeConfirmKey_, closeWarningKey_);
    }
    // Once per message: a later move out without a new message must not run it again.
    PopupAction done = std::move(completion);
    // A moved-from std::function has no specified value, hence the explicit null. Clearing before
    // the call also keeps a new completion that the callback itself may cause to be set.
    completion = nullptr;
    if (done) done();
}
