#pragma once
// Redeems a customer-support code: the code goes to the support back end together with a copy of
// the player's whole state, the back end's JSON verdict says what to grant, and the caller hears
// one status. Every code redeemed (or found claimed) on this device is kept under "cdredm" and is
// never sent again.
//
// The request carries the whole player state, and a link from any program can start one, so it
// only goes to an https address (redirects included; the address is the setting
// "customer support url") and the code and the reply are only logged in part. A request that gets
// no answer in 30 seconds is cancelled. A back-end error is retried once, with the code that
// failed. What a reply grants is granted in full and the code recorded as redeemed in one save that
// reaches the disk before any award panel shows; success is reported once the panels are done.

#include "platform/net/UrlEncoding.h"
#include "services/support/RedeemItem.h"
#include "services/support/SupportCodeStatus.h"

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class HttpCall;
struct HttpResponse;
} // namespace platform

class CodeRedeemController : public engine::Component {
public:
    using Form = platform::FormFields;
    using Completion = std::function<void(SupportCodeStatus)>;

    static constexpr std::string_view recordKey = "cdredm";
    static constexpr std::string_view supportUrlKey = "customer support url";
    static constexpr float responseBudgetSeconds = 30;
    // A verdict and a short list of items: a reply past this is no answer.
    static constexpr size_t replyMaxBytes = 64u << 10;
    static constexpr float pollSeconds = 0.5f;
    static constexpr float claimedDelaySeconds = 2;
    static constexpr float retryDelaySeconds = 1;

    std::string gameName = "SnorvyQuest";
    // Empty: the setting.
    std::string customerSupportURL;
    std::string lastCode;
    bool firstTry = true;
    Completion completionAction;
    std::vector<std::string> codesAlreadyRedeemed;
    bool didBoot = false;
    std::optional<std::string> codeWhatWeAreCurrentlyRedeeming;

    void redeemCustomerSupportCode(std::string theCode, Completion complete);
    void bootstrap();

    // The form of the request: "supportid", and with the player state store "gamestate" (the
    // serialised state in Base64) and "gameid".
    Form requestForm(std::string_view theCode) const;
    void tryRedeemCode(std::string theCode);

    void addRedeemedCode(const std::string& code);
    bool hasAlreadyRedeemed(std::string_view code) const;
    void saveState();
    // Grants every item at once, records `code` (when given) as redeemed and saves both to disk,
    // then shows the award panels in order; done runs after the last one has closed.
    void redeemItems(std::vector<RedeemItem> items, std::function<void()> done, const std::string& code = {});
    void removeAds();
    void redeemCurrency(int) {}

    // A code as the log shows it: its first two characters and its length.
    static std::string maskedCode(std::string_view code);
    std::string endpoint() const;

    // The reply's verdict, for the request sent with `code`.
    void handleServerResponse(const std::string& code, const std::string& replyText);
    void handleServerError(const std::string& code, const std::string& error);

private:
    void report(SupportCodeStatus status);
    void reportLater(SupportCodeStatus status, float seconds);
    void send(const std::string& code);
};
