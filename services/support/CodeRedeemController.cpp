/*
 * Sends a support code to the back end, reads the JSON verdict and turns it into grants and a
 * status for the caller. redeemCustomerSupportCode stores the callback and enters tryRedeemCode,
 * which answers empty and known codes locally and passes the rest to send. A coroutine then polls
 * the transfer and hands the outcome to handleServerResponse or handleServerError. The local check
 * and the recording step share the list of redeemed codes, so bootstrap has to load it before
 * either uses it. Coroutines and delayed callbacks hold a Handle, because the component may be
 * destroyed while they wait.
 */
#include "services/support/CodeRedeemController.h"

#include "engine/core/Routine.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/downloads/DownloadHelper.h"
#include "foundation/log/TDebug.h"
#include "platform/http/HttpClient.h"
#include "progression/awards/AwardQueue.h"
#include "progression/economy/EconomyController.h"
#include "progression/economy/EconomyItem.h"
#include "state/containers/GameStateList.h"
#include "state/store/GameStateController.h"

#include <algorithm>

namespace {

constexpr std::string_view logPrefix = "[CodeRedeemController] ";

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

bool isHttps(std::string_view url) {
    return url.size() > 8 && lowered(std::string(url.substr(0, 8))) == "https://";
}

// Parameters are taken by value so that the coroutine's frame owns them across the waits; a
// reference to the caller's code could dangle after the first suspension.
engine::Routine waitForResponse(engine::Handle<CodeRedeemController> self,
                                std::shared_ptr<platform::HttpCall> call, std::string code) {
    TDebug::Log(std::string(logPrefix) + "Sending request...");
    float budget = CodeRedeemController::responseBudgetSeconds;
    // With a budget of 30 and polls of 0.5 the loop gives up after 60 rounds. The budget drops by
    // the nominal poll length, not by measured time, so slow frames can stretch the real wait a
    // little.
    while (!call->isDone() && budget > 0) {
        co_await engine::WaitRealSeconds{CodeRedeemController::pollSeconds};
        budget -= CodeRedeemController::pollSeconds;
        TDebug::Log(std::string(logPrefix) + "TIMEOUT: " + MathfExtensions::formatFloat(budget));
    }
    // Resolved only after the wait, since the controller may have gone meanwhile; then no status
    // is reported.
    CodeRedeemController* controller = self.get();
    if (controller == nullptr) co_return;
    if (!call->isDone()) {
        // Given up on: the transfer is closed, so a late answer can change nothing.
        call.reset();
        controller->handleServerError(code, "");
        co_return;
    }
    const std::string error = DownloadHelper::errorText(call->response());
    if (!error.empty())
        controller->handleServerError(code, error);
    else
        controller->handleServerResponse(code, call->response().body);
}

// Owns the action by value, because a lambda passed in as a temporary would be gone by the time
// the wait ends.
engine::Routine afterDelay(float seconds, std::function<void()> action) {
    co_await engine::WaitRealSeconds{seconds};
    action();
}

// What of a reply the log may show: the verdict and the ids granted, not the whole text.
std::string replySummary(const nlohmann::json& reply) {
    nlohmann::json shown = nlohmann::json::object();
    if (auto message = reply.find("message"); message != reply.end()) shown["message"] = *message;
    if (auto data = reply.find("data"); data != reply.end() && data->is_array()) {
        nlohmann::json ids = nlohmann::json::array();
        for (const nlohmann::json& entry : *data)
            if (entry.is_object())
                if (auto items = entry.find("items"); items != entry.end() && items->is_array())
                    for (const nlohmann::json& item : *items)
                        if (item.is_object() && item.contains("itemID")) ids.push_back(item["itemID"]);
        shown["items"] = ids;
    }
    if (reply.contains("errorMessage")) shown["errorMessage"] = true;
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default strict
    // handler would throw from a mere log line.
    return shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// "AB12-XY" is shown as "AB... (7 characters)". A space, control character or non-ASCII byte among
// the first two appears as "?", so it can't break up the log line; the count is in bytes.
std::string CodeRedeemController::maskedCode(std::string_view code) {
    std::string shown;
    for (size_t i = 0; i < code.size() && shown.size() < 2; ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        shown.push_back(c >= 0x21 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    return shown + "... (" + std::to_string(code.size()) + " characters)";
}

std::string CodeRedeemController::endpoint() const {
    if (!customerSupportURL.empty()) return customerSupportURL;
    return EnvironmentController::stringForKey(supportUrlKey, "");
}

// The record is a count followed by that many codes, the order saveState writes. The fallback
// count is 0, and a missing or empty entry is skipped rather than ending the load.
void CodeRedeemController::bootstrap() {
    if (didBoot) return;
    didBoot = true;
    codesAlreadyRedeemed.clear();
    GameStateList record{std::string(recordKey)};
    const int count = record.nextInt(0);
    for (int i = 0; i < count; ++i)
        if (std::optional<std::string> code = record.nextStringOrNone(); code && !code->empty())
            codesAlreadyRedeemed.push_back(*code);
}

void CodeRedeemController::saveState() {
    GameStateList record{std::string(recordKey)};
    record.reset();
    record.pushState(static_cast<int>(codesAlreadyRedeemed.size()));
    for (const std::string& code : codesAlreadyRedeemed)
        record.pushState(code);
    record.save();
}

// Loads the stored list first: saving a list not yet loaded would overwrite the earlier codes with
// just this one. A duplicate is not added again, though the record is still saved.
void CodeRedeemController::addRedeemedCode(const std::string& code) {
    bootstrap();
    if (!hasAlreadyRedeemed(code)) codesAlreadyRedeemed.push_back(code);
    saveState();
}

// Compares exactly, case included, so "abc" and "ABC" count as two codes. It does not load the
// list itself; the callers here run bootstrap first.
bool CodeRedeemController::hasAlreadyRedeemed(std::string_view code) const {
    return std::find(codesAlreadyRedeemed.begin(), codesAlreadyRedeemed.end(), code) !=
           codesAlreadyRedeemed.end();
}

// Re-arms the single retry and replaces the callback. The retry enters at tryRedeemCode instead,
// so it keeps this callback and cannot re-arm itself.
void CodeRedeemController::redeemCustomerSupportCode(std::string theCode, Completion complete) {
    bootstrap();
    firstTry = true;
    completionAction = std::move(complete);
    lastCode = theCode;
    tryRedeemCode(std::move(theCode));
}

CodeRedeemController::Form CodeRedeemController::requestForm(std::string_view theCode) const {
    Form form{{"supportid", std::string(theCode)}};
    if (GameStateController* store = GameStateController::liveInstance()) {
        form.emplace_back("gamestate", store->base64State());
        form.emplace_back("gameid", gameName);
    }
    return form;
}

void CodeRedeemController::tryRedeemCode(std::string theCode) {
    bootstrap();
    codeWhatWeAreCurrentlyRedeeming = theCode;
    if (theCode.empty()) {
        report(SupportCodeStatus::noCode);
        return;
    }
    // Answered without a request, after the same 2-second delay as a "claimed" verdict from the
    // back end.
    if (hasAlreadyRedeemed(theCode)) {
        TDebug::Log(std::string(logPrefix) + "Code Already Redeemed, client side check");
        reportLater(SupportCodeStatus::alreadyClaimed, claimedDelaySeconds);
        return;
    }
    send(theCode);
}

// Both address checks come before requestForm, so the player's state is not even serialised unless
// the address is https.
void CodeRedeemController::send(const std::string& code) {
    const std::string url = endpoint();
    if (url.empty()) {
        TDebug::LogError(std::string(logPrefix) + "No redemption address is set (\"" +
                         std::string(supportUrlKey) + "\"); the code is not sent");
        report(SupportCodeStatus::failed);
        return;
    }
    if (!isHttps(url)) {
        TDebug::LogError(std::string(logPrefix) + "The redemption address " + url +
                         " is not https; the player's state is not sent there");
        report(SupportCodeStatus::failed);
        return;
    }
    TDebug::Log(std::string(logPrefix) + "Sending request to: " + url + " for the code " + maskedCode(code));
    platform::HttpOptions options;
    options.headers = {std::string(platform::formContentType)};
    options.httpsOnly = true;
    options.maxBodyBytes = replyMaxBytes;
    // The transfer is given 35 seconds, 5 more than the polling budget, so that waitForResponse is
    // normally the one to give up.
    std::shared_ptr<platform::HttpCall> call = platform::HttpClient::shared().post(
        url, platform::formEncode(requestForm(code)), options, responseBudgetSeconds + 5);
    startRoutine(waitForResponse(engine::Handle<CodeRedeemController>(this), std::move(call), code));
}

// A failed or timed-out transfer ends the attempt at once; the retry is reserved for a JSON reply
// that carries "errorMessage".
void CodeRedeemController::handleServerError(const std::string& /*code*/, const std::string& error) {
    TDebug::LogError(std::string(logPrefix) + "[REDEEM]: Got error from the server: " + error);
    report(SupportCodeStatus::failed);
}

void CodeRedeemController::handleServerResponse(const std::string& code, const std::string& replyText) {
    nlohmann::json reply = nlohmann::json::parse(replyText, nullptr, false);
    TDebug::Log(std::string(logPrefix) + "Got respons from the server: " + std::to_string(replyText.size()) +
                " bytes");
    if (reply.is_discarded() || !reply.is_object()) {
        TDebug::LogWarning(std::string(logPrefix) + "The reply is not a JSON object");
        report(SupportCodeStatus::failed);
        return;
    }
    // A missing or non-string message gives an empty verdict, which matches none of the cases
    // below and falls through to the retry test.
    const auto message = reply.find("message");
    const std::string verdict =
        message != reply.end() && message->is_string() ? lowered(message->get<std::string>()) : std::string();

    if (verdict == "success") {
        TDebug::Log(std::string(logPrefix) + "DUMP: " + replySummary(reply));
        const auto data = reply.find("data");
        // This failure comes before the code is recorded, so the same code can be sent again
        // later.
        if (data == reply.end() || !data->is_array()) {
            report(SupportCodeStatus::failed);
            return;
        }
        TDebug::Log(std::string(logPrefix) + "LIST: " + std::to_string(data->size()));
        std::vector<RedeemItem> items;
        for (const nlohmann::json& entry : *data) {
            if (!entry.is_object()) continue;
            if (auto list = entry.find("items"); list != entry.end() && list->is_array()) {
                for (const nlohmann::json& item : *list) {
                    if (!item.is_object()) continue;
                    auto id = item.find("itemID"), type = item.find("itemType"), args = item.find("itemArgs");
                    // All three keys must be present or the item is dropped; a key of the wrong
                    // type only leaves its field empty.
                    if (id == item.end() || type == item.end() || args == item.end()) continue;
                    RedeemItem granted;
                    if (id->is_string()) granted.itemID = id->get<std::string>();
                    if (type->is_string()) granted.itemType = type->get<std::string>();
                    if (args->is_array()) granted.itemArgs.assign(args->begin(), args->end());
                    items.push_back(std::move(granted));
                }
            }
            // Converting a double outside the range of int is undefined behaviour, hence the
            // clamp: 1e12 becomes 2147483647.
            if (auto currency = entry.find("currency"); currency != entry.end() && currency->is_number())
                redeemCurrency(
                    static_cast<int>(std::clamp(currency->get<double>(), -2147483648.0, 2147483647.0)));
            // Only the number 1 counts, written as 1 or 1.0; true and "1" are not JSON numbers and
            // are ignored.
            if (auto adfree = entry.find("adfree");
                adfree != entry.end() && adfree->is_number() && adfree->get<double>() == 1.0)
                removeAds();
        }
        codeWhatWeAreCurrentlyRedeeming.reset();
        engine::Handle<CodeRedeemController> self(this);
        redeemItems(
            std::move(items),
            [self] {
                if (CodeRedeemController* controller = self.get())
                    controller->report(SupportCodeStatus::success);
            },
            code);
        return;
    }
    if (verdict == "claimed") {
        addRedeemedCode(code);
        reportLater(SupportCodeStatus::alreadyClaimed, claimedDelaySeconds);
        return;
    }
    if (verdict == "not found") {
        report(SupportCodeStatus::noCode);
        return;
    }
    // Happens once per redemption, because firstTry stays false until redeemCustomerSupportCode
    // runs again. The lambda copies the code, since the reference ends with the calling coroutine.
    if (reply.contains("errorMessage") && firstTry) {
        firstTry = false;
        engine::Handle<CodeRedeemController> self(this);
        startRoutine(afterDelay(retryDelaySeconds, [self, code] {
            if (CodeRedeemController* controller = self.get()) controller->tryRedeemCode(code);
        }));
        return;
    }
    report(SupportCodeStatus::failed);
}

void CodeRedeemController::redeemItems(std::vector<RedeemItem> items, std::function<void()> done,
                                       const std::string& code) {
    // Everything is granted and the code recorded in this one frame, and written to disk before
    // any panel shows: a game stopped while the player looks at the panels (or at any moment
    // before) has either all of it and the code, or none of it, and so a replayed link grants once.
    EconomyController* economy = EconomyController::instance();
    // Panels are only collected while granting, so that none can show before the save below.
    std::vector<AwardAnnouncement> announcements;
    for (const RedeemItem& item : items) {
        EconomyItem* definition = economy != nullptr ? economy->economyItemWithID(item.itemID) : nullptr;
        if (definition == nullptr) {
            TDebug::LogWarning(std::string(logPrefix) + "No catalogue item " + item.itemID + " to grant");
            continue;
        }
        for (AwardAnnouncement& announcement : definition->grantFromCode("promotion"))
            announcements.push_back(std::move(announcement));
    }
    // Has to precede the save, so that one write carries the grants and the code together.
    if (!code.empty()) addRedeemedCode(code);
    if (GameStateController* state = GameStateController::liveInstance(); state && state->store()) {
        state->store()->save();
        if (!state->store()->flush())
            TDebug::LogError(std::string(logPrefix) + "The granted items could not be saved yet");
    }
    EconomyItem::announce(std::move(announcements), "the support code's items", std::move(done));
}

void CodeRedeemController::removeAds() {
    if (EconomyController* economy = EconomyController::instance())
        economy->unlockDurableItem("snorvy_no_ads");
}

// The callback may be unset, and calling an empty std::function would throw.
void CodeRedeemController::report(SupportCodeStatus status) {
    if (completionAction) completionAction(status);
}

void CodeRedeemController::reportLater(SupportCodeStatus status, float seconds) {
    engine::Handle<CodeRedeemController> self(this);
    startRoutine(afterDelay(seconds, [self, status] {
        if (CodeRedeemController* controller = self.get()) controller->report(status);
    }));
}
