#pragma once
// Redeems a customer-support code: the code goes to the support back end together with a copy of
// the player's whole state, and the caller hears one status.
//
// This front builds the request's form and hands it to the form sender; the sender over HTTP,
// the reply's verdict and the record of redeemed codes join it with the support screens.

#include "services/support/SupportCodeStatus.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CodeRedeemController : public engine::Component {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using FormSender = std::function<void(const std::string& url, const Form& form)>;
    using Completion = std::function<void(SupportCodeStatus)>;

    // The form of the request: "supportid", and with the player state store "gamestate" (the
    // serialised state in Base64) and "gameid".
    Form requestForm(std::string_view theCode) const;
    void tryRedeemCode(std::string theCode);

    void setFormSender(FormSender sender) { formSender = std::move(sender); }

    std::string gameName = "SnorvyQuest";
    std::string customerSupportURL;
    Completion completionAction;
    std::optional<std::string> codeWhatWeAreCurrentlyRedeeming;

private:
    void report(SupportCodeStatus status);

    FormSender formSender;
};
