#pragma once
// The game's HTTP client. Requests run in the background of the frame loop: the client moves
// every open transfer on once a frame from the main thread (a hidden pump object does it while an
// engine runs), and callers read the outcome from their HttpCall whenever they look. Nothing here
// blocks the main thread; the *Blocking forms are for tools and worker threads.
//
// Transfers are libcurl requests with certificate and host-name checks on. A call dropped by its
// last holder is abandoned and its transfer closed at once.

#include "platform/net/HttpRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class HttpCall {
public:
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Meaningful once done.
    const HttpResponse& response() const { return response_; }
    size_t bytesReceived() const { return response_.body.size(); }

private:
    friend class HttpClient;
    std::string url_;
    bool done_ = false;
    HttpResponse response_;
    std::unique_ptr<HttpRequest> request_;
};

class HttpClient {
public:
    static HttpClient& shared();

    // Never null: a request that cannot start is a call that is already done with an error.
    std::shared_ptr<HttpCall> get(const std::string& url, double timeoutSeconds,
                                  const HttpOptions& options = {});
    std::shared_ptr<HttpCall> post(const std::string& url, std::string body,
                                   const std::vector<std::string>& headers, double timeoutSeconds);
    std::shared_ptr<HttpCall> post(const std::string& url, std::string body, const HttpOptions& options,
                                   double timeoutSeconds);
    std::shared_ptr<HttpCall> send(HttpMethod method, const std::string& url, std::string body,
                                   const std::vector<std::string>& headers, double timeoutSeconds);
    std::shared_ptr<HttpCall> send(HttpMethod method, const std::string& url, std::string body,
                                   const HttpOptions& options, double timeoutSeconds);

    // Moves every open transfer on; at most once per engine frame (further calls in the same
    // frame return at once). Main thread only.
    void poll();
    size_t openCount() const { return open_.size(); }

    static HttpResponse getBlocking(const std::string& url, double timeoutSeconds);
    static HttpResponse postBlocking(const std::string& url, std::string body,
                                     const std::vector<std::string>& headers, double timeoutSeconds);
    static HttpResponse sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                     const std::vector<std::string>& headers, double timeoutSeconds);
    static HttpResponse sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                     const HttpOptions& options, double timeoutSeconds);

private:
    HttpClient() = default;
    std::shared_ptr<HttpCall> track(const std::string& url, std::unique_ptr<HttpRequest> request);
    void ensurePump();
    void pollNow();

    std::vector<std::weak_ptr<HttpCall>> open_;
    static constexpr uint64_t kNotPolled = UINT64_MAX;
    uint64_t lastPolledFrame_ = kNotPolled;
};

} // namespace platform
