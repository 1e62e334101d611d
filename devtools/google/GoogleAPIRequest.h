#pragma once
// One request to a Google API, and its two ways of going out: blocking on the calling thread
// when no game is running (the developers' tools), or as a routine on the API controller that
// resumes when the reply is in while the game runs.
//
// The outcome reaches the callback once. It is a success only when the exchange completed with
// a 2xx status and the reply is empty or JSON without an "error" member; anything else is a
// failure whose text says why with a short excerpt of the reply (none of a reply that may hold a
// credential), so a tool can print it whatever the server sent.

#include "platform/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Named texts in the order they were first set; setting a name again replaces its value in place.
class OrderedTextMap {
public:
    void set(std::string name, std::string value);
    const std::string* find(std::string_view name) const;
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

struct GoogleAPIRequest {
    using HttpMethod = platform::HttpMethod;
    using Callback = std::function<void(const std::string& data, bool success,
                                        std::shared_ptr<GoogleAPIRequest> followupRequest)>;

    GoogleAPIRequest(std::string url, Callback callback)
        : url(std::move(url)), callback(std::move(callback)) {}

    std::string url;
    HttpMethod method = HttpMethod::Get;
    OrderedTextMap headers;
    // A POST with at least one field goes out as a form; bodyData is then not sent.
    OrderedTextMap postFields;
    std::string bodyData;
    Callback callback;
    // The reply carries a credential (the token endpoint's): its text is never logged.
    bool replyHoldsCredential = false;
    // A reply past this ends the transfer as a failure. Sheets and API listings fit many times.
    static constexpr size_t kApiReplyMaxBytes = 16u << 20;
    static constexpr size_t kTokenReplyMaxBytes = 64u << 10;
    size_t maxReplyBytes = kApiReplyMaxBytes;
    // The token the request carries: taken out of every text of the outcome and the log, should
    // the server repeat it.
    std::string secret;

    // The followup is not sent; it is handed back to the callback.
    void send(std::shared_ptr<GoogleAPIRequest> followupRequest) const;

    struct Outcome {
        std::string text;
        bool success = false;
    };
    // Judges a reply by the rules above and logs it.
    static Outcome judge(const platform::HttpResponse& response, bool replyHoldsCredential,
                         std::string_view secret = {});
    // What of a reply a log line or a tool's message may hold: its size and its first bytes.
    static std::string excerpt(std::string_view body);
};
