#include "ui/close/ConfirmationPrompt.h"

#include "foundation/log/TDebug.h"

ConfirmationPrompt::Slots& ConfirmationPrompt::slots() {
    static Slots s;
    return s;
}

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
    if (request.noAction) request.noAction();
}

bool ConfirmationPrompt::answerOpenWithNo() {
    return slots().answerOpenWithNo ? slots().answerOpenWithNo() : false;
}
