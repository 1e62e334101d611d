/*
 * Runs the code-entry panel: each opening arms it afresh with an empty field and a validator, and
 * a press closes it and passes the code to the DeepLinkController.
 */
#include "services/support/SupportCodePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/ui/InputField.h"
#include "services/deeplinks/DeepLinkController.h"
#include "ui/menu/MenuController.h"

SupportCodePanel::SupportCodePanel() {
    handle("panelWillMoveIn", &SupportCodePanel::panelWillMoveIn);
    handle("panelDidMoveIn", &SupportCodePanel::panelDidMoveIn);
}

// Returns 0 for a rejected character. Only ASCII letters pass, so an accented one is dropped.
char32_t SupportCodePanel::codeCharacter(char32_t c) {
    const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    const bool digit = c >= U'0' && c <= U'9';
    return letter || digit || c == U'-' ? c : 0;
}

void SupportCodePanel::panelWillMoveIn() {
    sent_ = false;
    engine::InputField* field = codeField.get();
    if (field == nullptr) return;
    field->characterLimit = maxCodeLength;
    field->onValidateInput = [](const std::u32string&, int, char32_t c) { return codeCharacter(c); };
    field->setText("");
}

void SupportCodePanel::panelDidMoveIn() {
    if (engine::InputField* field = codeField.get()) field->activateInputField();
}

void SupportCodePanel::redeemWasPressed() {
    engine::InputField* field = codeField.get();
    // sent_ lets one opening send one code: a second press does nothing until panelWillMoveIn
    // clears the flag.
    if (sent_ || field == nullptr || field->text().empty()) return;
    sent_ = true;
    // Copied before the panel is hidden, so the hand-over no longer depends on the field.
    const std::string code = field->text();
    field->deactivateInputField();
    // Back where the player came from; the wait message and the verdict show over it.
    MenuController* menu = MenuController::instance();
    if (menu != nullptr && menu->hasCallingPanel())
        MenuController::returnToCallingPanel();
    else
        MenuController::hideUI(panelName);
    DeepLinkController* links = engine::findObjectOfType<DeepLinkController>();
    if (links != nullptr) links->redeemCode(code);
}
