/*
 * Packs a question, its optional texts and its two actions into a PopupContext and hands that to
 * the menu; the panel's broadcast brings it back to setPanelContext, which fills the labels and
 * arms the buttons. Both buttons and the back key end in answer, which lets one answer through per
 * question, hides the panel and runs the chosen action. The flag answered_ links the two halves:
 * setPanelContext clears it and answer sets it.
 */
#include "ui/popups/AreYouSurePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "ui/close/CloseButton.h"
#include "ui/close/ConfirmationPrompt.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalizedUIDynamicText.h"

namespace {

// Labels are optional: one that is not assigned is skipped.
void setText(engine::Text* text, std::string value) {
    if (text != nullptr) text->setText(std::move(value));
}

// Looked up afresh on each call, so callers must be ready for null, for instance while there is no
// menu controller.
PanelMover* popupPanel() {
    MenuController* menu = MenuController::instance();
    return menu != nullptr ? menu->panelWithName(AreYouSurePopup::panelName) : nullptr;
}

} // namespace

AreYouSurePopup::AreYouSurePopup() {
    // The string has to match the message name PanelMover broadcasts; a misspelling would still
    // compile, but the question would never arrive.
    handle("setPanelContext", &AreYouSurePopup::setPanelContext);
}

// The overloads are told apart by their argument count: 3, 6, 7 or 9. The shorter ones pass
// nullopt for what they lack and end in the longest, so the context is put together in one place.
void AreYouSurePopup::showAreYouSure(std::string_view contentKey, PopupAction yes, PopupAction no) {
    showAreYouSure(contentKey, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                   std::nullopt, std::move(yes), std::move(no));
}

void AreYouSurePopup::showAreYouSure(std::string_view contentKey, Key r1, Key r2, Key r3, PopupAction yes,
                                     PopupAction no) {
    showAreYouSure(contentKey, std::move(r1), std::move(r2), std::move(r3), std::nullopt, std::nullopt,
                   std::nullopt, std::move(yes), std::move(no));
}

void AreYouSurePopup::showAreYouSure(std::string_view contentKey, Key r1, Key r2, Key r3, Key warningKey,
                                     PopupAction yes, PopupAction no) {
    showAreYouSure(contentKey, std::move(r1), std::move(r2), std::move(r3), std::move(warningKey),
                   std::nullopt, std::nullopt, std::move(yes), std::move(no));
}

void AreYouSurePopup::showAreYouSure(std::string_view contentKey, Key r1, Key r2, Key r3, Key warningKey,
                                     Key yesTextKey, Key noTextKey, PopupAction yes, PopupAction no) {
    PopupContext context =
        makeContext(contentKey, std::move(r1), std::move(r2), std::move(r3), std::move(warningKey),
                    std::move(yesTextKey), std::move(noTextKey), std::move(yes), std::move(no));
    MenuController::prepareUI(panelName);
    // Without a menu controller the question is dropped and neither action runs.
    if (MenuController* menu = MenuController::instance())
        menu->showPanel(panelName, std::any(std::move(context)));
}

PopupContext AreYouSurePopup::makeContext(std::string_view contentKey, Key r1, Key r2, Key r3, Key warningKey,
                                          Key yesTextKey, Key noTextKey, PopupAction yes, PopupAction no) {
    PopupContext context;
    // The view may point at characters that do not outlive the call, so the context gets its own
    // copy.
    context["contentkey"] = std::string(contentKey);
    // An absent key gets no entry at all, which is what lets the reader fall back. With noTextKey
    // as nullopt there is no "notextkey" entry, and setPanelContext labels the button from
    // defaultNoTextKey, "popup_no" unless changed.
    if (r1) context["replacement1"] = std::move(*r1);
    if (r2) context["replacement2"] = std::move(*r2);
    if (r3) context["replacement3"] = std::move(*r3);
    if (warningKey) context["warningkey"] = std::move(*warningKey);
    if (yesTextKey) context["yestextkey"] = std::move(*yesTextKey);
    if (noTextKey) context["notextkey"] = std::move(*noTextKey);
    // Stored even when empty; answer tests the action before calling it.
    context["yes"] = std::move(yes);
    context["no"] = std::move(no);
    return context;
}

void AreYouSurePopup::answerConfirmations() {
    ConfirmationPrompt::setHandlers(
        [](const ConfirmationRequest& request) {
            // Without the popup nobody could ever answer: take it as a no, as the prompt does.
            if (popupPanel() == nullptr) {
                TDebug::LogWarning("[AreYouSurePopup] No AreYouSure panel to ask " + request.contentKey +
                                   "; taking the answer as no");
                if (request.noAction) request.noAction();
                return;
            }
            // An empty warning key turns into nullopt, so it adds no entry to the context. The
            // actions are copied because the request is const.
            showAreYouSure(request.contentKey, std::nullopt, std::nullopt, std::nullopt,
                           request.warningKey.empty() ? Key{} : Key{request.warningKey}, request.yesAction,
                           request.noAction);
        },
        [] {
            PanelMover* panel = popupPanel();
            AreYouSurePopup* popup = panel ? panel->getComponent<AreYouSurePopup>() : nullptr;
            // The order matters: handleBackButton really answers no, so it may run only once the
            // popup is found and known to be asking. Otherwise the result is false and nothing has
            // changed.
            return popup != nullptr && popup->isAsking() && popup->handleBackButton();
        });
}

void AreYouSurePopup::setPanelContext(const std::any& theContext) {
    // Static so that the reference below stays valid when the context is of another kind; the
    // lookups then simply find no entries.
    static const PopupContext empty;
    const PopupContext* found = popupcontext::dictionary(theContext);
    if (found == nullptr) TDebug::LogWarning("[AreYouSurePopup] The panel context is not a popup context");
    const PopupContext& context = found ? *found : empty;

    if (LocalizedUIDynamicText* question = content.get()) {
        // A content key that is not a text counts as no key at all.
        const std::optional<std::string> key = popupcontext::text(context, "contentkey");
        // Assigned before updateText, and also when absent, so that words from the previous
        // question do not linger in this one.
        question->replacement1 = popupcontext::text(context, "replacement1");
        question->replacement2 = popupcontext::text(context, "replacement2");
        question->replacement3 = popupcontext::text(context, "replacement3");
        if (key) {
            question->key = *key;
            question->updateText();
        } else if (engine::Text* text = question->getComponent<engine::Text>()) {
            // A content key that is not a text counts as no key at all.
            question->key.clear();
            // With no key the label is written directly and updateText is not called. The cast
            // hands stringForKey a typed null, meaning no key, rather than an empty string.
            text->setText(LocalizationController::stringForKey(static_cast<const char*>(nullptr)));
        }
    }

    const std::optional<std::string> warningKey = popupcontext::text(context, "warningkey");
    // A missing and an empty key both hide the warning area; the warning label then keeps its old
    // text unseen.
    const bool warn = warningKey && !warningKey->empty();
    if (engine::GameObject* area = warningArea.get()) area->setActive(warn);
    if (warn) setText(warningText.get(), LocalizationController::stringForKey(*warningKey));

    // The default stands in only for an absent key. One that is present but empty is looked up as
    // it is.
    setText(yesButtonText.get(), LocalizationController::stringForKey(
                                     popupcontext::text(context, "yestextkey").value_or(defaultYesTextKey)));
    setText(noButtonText.get(), LocalizationController::stringForKey(
                                    popupcontext::text(context, "notextkey").value_or(defaultNoTextKey)));

    yesAction = popupcontext::action(context, "yes");
    noAction = popupcontext::action(context, "no");
    // Arms the buttons for this question. The flag starts out true, so a press before the first
    // question does nothing.
    answered_ = false;

    wasCloseShowing = CloseButton::isShowing();
    if (wasCloseShowing) {
        // Both keys are saved before the button is hidden, because answer needs them to bring it
        // back with the same confirmation texts.
        if (CloseButton* close = CloseButton::instanceIfPresent()) {
            closeConfirmKey_ = close->confirmTextKey;
            closeWarningKey_ = close->warningTextKey;
        }
        CloseButton::show(false);
    }
}

void AreYouSurePopup::yesButtonWasPressed() {
    answer(true);
}

void AreYouSurePopup::noButtonWasPressed() {
    answer(false);
}

// Returns true even when answer ignores a repeated press, which is why the back key handler checks
// isAsking first.
bool AreYouSurePopup::handleBackButton() {
    noButtonWasPressed();
    return true;
}

bool AreYouSurePopup::isAsking() const {
    const PanelMover* panel = getComponent<PanelMover>();
    // A popup with no mover on its object counts as shown. With a mover, a panel in
    // movingOffscreen is not asking, even if its question was never answered.
    const bool shown = panel == nullptr || panel->panelState == PanelMoverState::onscreen ||
                       panel->panelState == PanelMoverState::movingOnscreen;
    return shown && !answered_;
}

void AreYouSurePopup::answer(bool yes) {
    if (answered_) return;
    // Set before anything is called, so a press that comes in during the steps below is turned
    // away.
    answered_ = true;
    // Taken out first: the action may ask the next question at once, which stores its own.
    PopupAction action = std::move(yes ? yesAction : noAction);
    // Both are cleared, not just the chosen one: this lets go of whatever the other action
    // captured, and a moved-from action need not be empty.
    yesAction = nullptr;
    noAction = nullptr;
    // Hiding comes before the action because a follow-up question uses this same panel; hiding
    // afterwards would take the new question away.
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
    // Also before the action: a follow-up question's setPanelContext must find the close button
    // showing to save its keys and hide it again. Restored later, the button would appear over
    // that question.
    if (wasCloseShowing) CloseButton::show(true, closeConfirmKey_, closeWarningKey_);
    if (action) action();
}
