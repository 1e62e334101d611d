/*
 * Turns a link left in the preference store into a redeemed support code and a verdict for the
 * player. Boot and each return from pause lead to getURI, which has parseLink check the stored
 * link and passes its code to redeemCode. Two events are then awaited in either order, the
 * redeemer's answer and the player's press on continue. Each sets its own flag and calls
 * checkForDone, and the later of the two brings up the verdict. The callbacks hold handles, not
 * bare pointers, so one that fires after the controller is gone does nothing.
 */
#include "services/deeplinks/DeepLinkController.h"

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Routine.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "platform/net/UrlEncoding.h"
#include "services/support/CodeRedeemController.h"
#include "state/pause/ApplicationPauseController.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/popups/PleaseWaitPanel.h"

namespace {

std::string_view schemeName(std::string_view scheme) {
    if (scheme.ends_with("://"))
        scheme.remove_suffix(3);
    else if (scheme.ends_with(":"))
        scheme.remove_suffix(1);
    return scheme;
}

// The query of a link: after the first "?", up to a "#".
std::string_view queryOf(std::string_view link) {
    const size_t question = link.find('?');
    if (question == std::string_view::npos) return {};
    std::string_view query = link.substr(question + 1);
    return query.substr(0, query.find('#'));
}

engine::Routine nextFrame(engine::Handle<DeepLinkController> self) {
    co_await engine::WaitFrame{};
    // The handle is resolved after the wait, because the controller may be destroyed during that
    // frame.
    if (DeepLinkController* controller = self.get()) controller->showFinalMessage();
}

} // namespace

DeepLinkController::ParsedLink DeepLinkController::parseLink(std::string_view link, std::string_view scheme) {
    ParsedLink parsed;
    const std::string_view name = schemeName(scheme);
    // The whole scheme: "snorvy" must not let "snorvyother://" in, and no scheme lets nothing in.
    // Schemes compare without case, as links have them, however the setting spells it.
    const std::string prefix = std::string(name) + "://";
    // The empty name needs its own test: its prefix would be "://", and a link starting with that
    // would match.
    if (name.empty() || link.size() < prefix.size() ||
        !equalsIgnoringCase(link.substr(0, prefix.size()), prefix)) {
        parsed.problem = LinkProblem::wrongScheme;
        return parsed;
    }
    std::optional<std::string> code = platform::queryValue(queryOf(link), "code");
    if (!code) {
        parsed.problem = LinkProblem::noCode;
        return parsed;
    }
    parsed.code = std::move(*code);
    return parsed;
}

std::string DeepLinkController::maskedLink(std::string_view link) {
    const size_t question = link.find('?');
    std::string shown(link.substr(0, question));
    if (question == std::string_view::npos) return shown;
    if (std::optional<std::string> code = platform::queryValue(queryOf(link), "code"))
        return shown + "?code=" + CodeRedeemController::maskedCode(*code);
    // A query without a code field is shown as "?...", which keeps its other fields out of the
    // log.
    return shown + "?...";
}

std::string_view DeepLinkController::verdictKey(SupportCodeStatus status) {
    switch (status) {
    case SupportCodeStatus::success:
        return "support_success";
    case SupportCodeStatus::alreadyClaimed:
        return "support_fail_claimed";
    case SupportCodeStatus::noCode:
        return "support_fail_not_found";
    // Statuses without a case of their own, unknown among them, share the general failure text.
    default:
        return "support_fail_generic";
    }
}

void DeepLinkController::bootstrap(Completion completion) {
    // The flag keeps a repeated bootstrap from registering twice and tells onDestroy whether there
    // is a registration to undo.
    if (!registeredForPauses_) {
        ApplicationPauseController::registerForPauses(this);
        registeredForPauses_ = true;
    }
    getURI();
    if (completion) completion();
}

void DeepLinkController::onDestroy() {
    if (registeredForPauses_) ApplicationPauseController::deregisterForPauses(this);
    registeredForPauses_ = false;
}

bool DeepLinkController::getURI() {
    const bool travel = engine::PlayerPrefs::hasKey(linkKey);
    if (!travel && !engine::PlayerPrefs::hasKey(fallbackLinkKey)) return false;
    // When both keys are present, linkKey wins and the other is not read.
    const std::string link = engine::PlayerPrefs::getString(travel ? linkKey : fallbackLinkKey, "");
    if (link.empty()) {
        TDebug::Log("[DEEPLINK]: tarvelurl is NULL");
        return false;
    }
    TDebug::Log("[DEEPLINK]: Passed data: " + maskedLink(link));
    const ParsedLink parsed = parseLink(link, EnvironmentController::stringForKey(schemeKey, ""));
    if (parsed.problem == LinkProblem::wrongScheme) {
        TDebug::Log("[DEEPLINK]: I do not know this urlsceme: " + maskedLink(link));
        return false;
    }
    if (parsed.problem == LinkProblem::noCode) {
        TDebug::Log("[DEEPLINK]: Failed to string split, you should have an = in your url before your guid.");
        return false;
    }
    TDebug::Log("[DEEPLINK]: GUID extracted: " + CodeRedeemController::maskedCode(parsed.code));

    if (!redeemCode(parsed.code)) TDebug::LogError("[DEEPLINK]: ERROR: Cannot find CodeRedeemController");
    // Both keys go once a code has been taken out, so the next return from pause does not redeem
    // the same link again.
    engine::PlayerPrefs::deleteKey(fallbackLinkKey);
    engine::PlayerPrefs::deleteKey(linkKey);
    engine::PlayerPrefs::save();
    return true;
}

bool DeepLinkController::redeemCode(const std::string& code) {
    CodeRedeemController* redeemer = engine::findObjectOfType<CodeRedeemController>();
    if (redeemer == nullptr) return false;
    // Cleared before the request and the message start. A flag left over from an earlier code
    // would let checkForDone pass after only one of the two events.
    codeCheckCompleted = false;
    userContinueCompleted = false;
    engine::Handle<DeepLinkController> self(this);
    redeemer->redeemCustomerSupportCode(code, [self](SupportCodeStatus status) {
        if (DeepLinkController* controller = self.get()) controller->supportCodeDidReturn(status);
    });
    FullScreenMessage::showMessage("support_wait_for_code", [self] {
        if (DeepLinkController* controller = self.get()) controller->continueButtonWasPressed();
    });
    return true;
}

void DeepLinkController::continueButtonWasPressed() {
    // Shown before checkForDone, which hides the panel again at once if the answer is already in.
    // Otherwise it stays up until supportCodeDidReturn.
    PleaseWaitPanel::show();
    userContinueCompleted = true;
    checkForDone();
}

void DeepLinkController::supportCodeDidReturn(SupportCodeStatus status) {
    codeCheckCompleted = true;
    // Stored before checkForDone, since showFinalMessage reads the status from here a frame later.
    returnedStatus = status;
    checkForDone();
}

void DeepLinkController::checkForDone() {
    if (!codeCheckCompleted || !userContinueCompleted) return;
    PleaseWaitPanel::hide();
    startRoutine(nextFrame(engine::Handle<DeepLinkController>(this)));
}

void DeepLinkController::showFinalMessage() {
    FullScreenMessage::showMessage(verdictKey(returnedStatus), nullptr);
}
