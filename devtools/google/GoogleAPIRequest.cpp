#include "devtools/google/GoogleAPIRequest.h"

#include "devtools/google/GoogleAPIController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "platform/http/HttpClient.h"
#include "platform/net/SecretText.h"
#include "platform/net/UrlEncoding.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace {

constexpr std::string_view kPrefix = "[GoogleAPIController] ";

void deliver(const GoogleAPIRequest::Callback& callback, const GoogleAPIRequest::Outcome& outcome,
             const std::shared_ptr<GoogleAPIRequest>& followupRequest) {
    if (!callback) return;
    // The callback belongs to a tool or another component: its throw stops here.
    try {
        callback(outcome.text, outcome.success, followupRequest);
    } catch (const std::exception& e) {
        engine::Log::error(std::string(kPrefix) + "Error: the reply's callback failed: " + e.what());
    } catch (...) {
        engine::Log::error(std::string(kPrefix) + "Error: the reply's callback failed");
    }
}

engine::Routine waitForReply(std::shared_ptr<platform::HttpCall> call, GoogleAPIRequest::Callback callback,
                             std::shared_ptr<GoogleAPIRequest> followupRequest, bool replyHoldsCredential,
                             std::string secret) {
    while (!call->isDone())
        co_await engine::WaitFrame{};
    deliver(callback, GoogleAPIRequest::judge(call->response(), replyHoldsCredential, secret),
            followupRequest);
}

constexpr size_t kExcerptBytes = 200;

// What of a credential-bearing reply may be shown: its "error" member when it is a short text or
// a small object, with the reply's token (should it hold one) taken out; else only its size.
std::string loggableCredentialReply(const nlohmann::json& reply, size_t bytes) {
    std::string note = "(" + std::to_string(bytes) + " bytes, not shown: the reply may hold a credential)";
    if (!reply.is_object() || !reply.contains("error")) return note;
    std::string error = reply["error"].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (auto token = reply.find("access_token"); token != reply.end() && token->is_string())
        error = platform::withoutSecret(std::move(error), token->get<std::string>());
    if (error.size() > kExcerptBytes) return note;
    return error;
}

} // namespace

void OrderedTextMap::set(std::string name, std::string value) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(name), std::move(value));
}

const std::string* OrderedTextMap::find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

std::string GoogleAPIRequest::excerpt(std::string_view body) {
    if (body.empty()) return "(empty reply)";
    std::string shown(body.substr(0, kExcerptBytes));
    // Stop at a whole character, and keep the line one line.
    while (!shown.empty() && shown.size() < body.size() &&
           (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
        shown.pop_back();
    if (!shown.empty() && shown.size() < body.size() && static_cast<unsigned char>(shown.back()) >= 0xC0)
        shown.pop_back();
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (shown.size() == body.size()) return shown;
    return shown + "... (" + std::to_string(body.size()) + " bytes)";
}

GoogleAPIRequest::Outcome GoogleAPIRequest::judge(const platform::HttpResponse& response,
                                                  bool replyHoldsCredential, std::string_view secret) {
    const std::string prefix(kPrefix);
    if (!response.transportOk) {
        const std::string description =
            platform::withoutSecret(response.error.empty() ? "no reply" : response.error, secret);
        engine::Log::error(prefix + "Error: " + description);
        return {description, false};
    }
    // Every text below may be printed by a tool: the token the request carried is taken out of
    // the reply first, and only an excerpt of an ordinary reply (none of a credential) is shown.
    const std::string body = platform::withoutSecret(response.body, secret);
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    const bool isJson = !reply.is_discarded();
    const std::string shown =
        replyHoldsCredential ? loggableCredentialReply(reply, body.size()) : excerpt(body);
    auto fail = [&](const std::string& what) {
        engine::Log::error(prefix + "Error: " + what + ": " + shown);
        return Outcome{what + ": " + shown, false};
    };
    if (response.status < 200 || response.status >= 300)
        return fail("HTTP " + std::to_string(response.status));
    if (!body.empty() && !isJson) return fail("the reply is not JSON");
    if (reply.is_object() && reply.contains("error")) return fail("the reply is an error");
    engine::Log::info(prefix + "Data: " + shown);
    return {body, true};
}

void GoogleAPIRequest::send(std::shared_ptr<GoogleAPIRequest> followupRequest) const {
    std::vector<std::string> headerLines;
    std::string body;
    if (method == HttpMethod::Post && !postFields.empty()) {
        body = platform::formEncode(postFields.entries());
        if (headers.find("Content-Type") == nullptr)
            headerLines.emplace_back("Content-Type: application/x-www-form-urlencoded");
    } else if (method != HttpMethod::Get) {
        body = bodyData;
    }
    for (const auto& [name, value] : headers.entries())
        headerLines.push_back(name + ": " + value);
    // Anything else a GET might carry is dropped: only the four methods are known.
    const HttpMethod verb =
        method == HttpMethod::Post || method == HttpMethod::Put || method == HttpMethod::Delete
            ? method
            : HttpMethod::Get;
    const double timeout = GoogleAPIController::settings().requestTimeoutSeconds;
    platform::HttpOptions options;
    options.headers = std::move(headerLines);
    options.maxBodyBytes = maxReplyBytes;

    GoogleAPIController* host = engine::Application::isPlaying() ? GoogleAPIController::Instance() : nullptr;
    if (host == nullptr) {
        const platform::HttpResponse response =
            platform::HttpClient::sendBlocking(verb, url, std::move(body), options, timeout);
        deliver(callback, judge(response, replyHoldsCredential, secret), followupRequest);
        return;
    }
    std::shared_ptr<platform::HttpCall> call =
        platform::HttpClient::shared().send(verb, url, std::move(body), options, timeout);
    host->startRoutine(
        waitForReply(std::move(call), callback, std::move(followupRequest), replyHoldsCredential, secret));
}
