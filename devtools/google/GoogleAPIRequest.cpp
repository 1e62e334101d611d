#include "devtools/google/GoogleAPIRequest.h"

#include "devtools/google/GoogleAPIController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "platform/http/HttpClient.h"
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
                             std::shared_ptr<GoogleAPIRequest> followupRequest, bool replyHoldsCredential) {
    while (!call->isDone())
        co_await engine::WaitFrame{};
    deliver(callback, GoogleAPIRequest::judge(call->response(), replyHoldsCredential), followupRequest);
}

// What of a credential-bearing reply may be logged: its "error" member, if it has one.
std::string loggableCredentialReply(const nlohmann::json& reply, size_t bytes) {
    if (reply.is_object() && reply.contains("error")) return reply["error"].dump();
    std::string note = std::to_string(bytes);
    note.insert(0, 1, '(');
    return note + " bytes, not logged: the reply holds a credential)";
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

GoogleAPIRequest::Outcome GoogleAPIRequest::judge(const platform::HttpResponse& response,
                                                  bool replyHoldsCredential) {
    const std::string prefix(kPrefix);
    if (!response.transportOk) {
        const std::string description = response.error.empty() ? "no reply" : response.error;
        engine::Log::error(prefix + "Error: " + description +
                           ", Text: " + (replyHoldsCredential ? std::string() : response.body));
        return {description, false};
    }
    const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    const bool isJson = !reply.is_discarded();
    const std::string shown =
        replyHoldsCredential ? loggableCredentialReply(reply, response.body.size()) : response.body;
    if (response.status < 200 || response.status >= 300) {
        engine::Log::error(prefix + "Error: HTTP " + std::to_string(response.status) + "\n" + shown);
        return {response.body.empty() ? "HTTP " + std::to_string(response.status) : response.body, false};
    }
    if (!response.body.empty() && !isJson) {
        engine::Log::error(prefix + "Error: the reply is not JSON\n" + shown);
        return {response.body, false};
    }
    if (reply.is_object() && reply.contains("error")) {
        engine::Log::error(prefix + "Error: \n" + shown);
        return {response.body, false};
    }
    engine::Log::info(prefix + "Data: " + shown);
    return {response.body, true};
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

    GoogleAPIController* host = engine::Application::isPlaying() ? GoogleAPIController::Instance() : nullptr;
    if (host == nullptr) {
        const platform::HttpResponse response =
            platform::HttpClient::sendBlocking(verb, url, std::move(body), headerLines, timeout);
        deliver(callback, judge(response, replyHoldsCredential), followupRequest);
        return;
    }
    std::shared_ptr<platform::HttpCall> call =
        platform::HttpClient::shared().send(verb, url, std::move(body), headerLines, timeout);
    host->startRoutine(
        waitForReply(std::move(call), callback, std::move(followupRequest), replyHoldsCredential));
}
