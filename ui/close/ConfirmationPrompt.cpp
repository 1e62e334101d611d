/*
 * Forwards confirmation requests to whichever popup has filled the two slots, and supplies a
 * default answer while they are empty.
 */
#include "ui/close/ConfirmationPrompt.h"

#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"

namespace {
// The are-you-sure popup of the interface scene installs itself here.
ConfirmationPrompt::Slots popupSlots;
const HookProbe popupProbe{"ConfirmationPrompt.setHandlers",
                           [] { return static_cast<bool>(popupSlots.show); },
                           "ui/popups/AreYouSurePopup.cpp"};
} // namespace

ConfirmationPrompt::Slots& ConfirmationPrompt::slots() {
    return popupSlots;
}

// Replaces both slots together, so asking and answering belong to the same popup.
void ConfirmationPrompt::setHandlers(Show show, AnswerOpenWithNo answerOpenWithNo) {
    slots() = {std::move(show), std::move(answerOpenWithNo)};
}

void ConfirmationPrompt::clearHandlers() {
    slots() = {};
}

void ConfirmationPrompt::show(const ConfirmationRequest& request) {
    if (slots().show) {
        slots().show(request);
        return;
    }
    TDebug::LogWarning("[ConfirmationPrompt] No confirmation popup to ask " + request.contentKey +
                       "; taking the answer as no");
    // The check is needed because calling an empty std::function throws.
    if (request.noAction) request.noAction();
}

// With no handler it reports false, so the back key moves on to its next step.
bool ConfirmationPrompt::answerOpenWithNo() {
    return slots().answerOpenWithNo ? slots().answerOpenWithNo() : false;
}
