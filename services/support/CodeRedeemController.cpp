#include "services/support/CodeRedeemController.h"

#include "foundation/log/TDebug.h"
#include "state/store/GameStateController.h"

CodeRedeemController::Form CodeRedeemController::requestForm(std::string_view theCode) const {
    Form form{{"supportid", std::string(theCode)}};
    if (GameStateController* store = GameStateController::liveInstance()) {
        form.emplace_back("gamestate", store->base64State());
        form.emplace_back("gameid", gameName);
    }
    return form;
}

void CodeRedeemController::tryRedeemCode(std::string theCode) {
    codeWhatWeAreCurrentlyRedeeming = theCode;
    if (theCode.empty()) {
        report(SupportCodeStatus::noCode);
        return;
    }
    Form form = requestForm(theCode);
    TDebug::Log("[CodeRedeemController] Sending request to: " + customerSupportURL);
    if (!formSender) {
        TDebug::LogError("[CodeRedeemController] There is no way to send the request.");
        report(SupportCodeStatus::failed);
        return;
    }
    formSender(customerSupportURL, form);
}

void CodeRedeemController::report(SupportCodeStatus status) {
    if (completionAction) completionAction(status);
}
