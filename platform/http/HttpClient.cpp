/*
 * Starts background HTTP requests and hands each caller a shared HttpCall to look at later. The
 * get, post and send forms build an HttpRequest and pass it to track(), which either finishes the
 * call on the spot or lists it in open_ and makes sure a pump object exists. The pump calls poll()
 * once a frame, and pollNow() copies finished answers into their calls. The blocking forms go
 * straight to HttpRequest and touch none of this state.
 */
#include "platform/http/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "platform/http/HttpClientPump.h"

#include <algorithm>

namespace platform {
namespace {

// One pump per engine; the handle reads as none once that engine's scenes are gone.
engine::Handle<HttpClientPump>& pumpHandle() {
    static engine::Handle<HttpClientPump> pump;
    return pump;
}

HttpResponse failedToStart() {
    HttpResponse failed;
    failed.error = "the request could not be started";
    return failed;
}

} // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

std::shared_ptr<HttpCall> HttpClient::get(const std::string& url, double timeoutSeconds,
                                          const HttpOptions& options) {
    return track(url, HttpRequest::get(url, timeoutSeconds, options));
}

std::shared_ptr<HttpCall> HttpClient::post(const std::string& url, std::string body,
                                           const HttpOptions& options, double timeoutSeconds) {
    return track(url, HttpRequest::send(HttpMethod::Post, url, std::move(body), options, timeoutSeconds));
}

std::shared_ptr<HttpCall> HttpClient::post(const std::string& url, std::string body,
                                           const std::vector<std::string>& headers, double timeoutSeconds) {
    return track(url, HttpRequest::post(url, std::move(body), headers, timeoutSeconds));
}

std::shared_ptr<HttpCall> HttpClient::send(HttpMethod method, const std::string& url, std::string body,
                                           const std::vector<std::string>& headers, double timeoutSeconds) {
    return track(url, HttpRequest::send(method, url, std::move(body), headers, timeoutSeconds));
}

std::shared_ptr<HttpCall> HttpClient::send(HttpMethod method, const std::string& url, std::string body,
                                           const HttpOptions& options, double timeoutSeconds) {
    return track(url, HttpRequest::send(method, url, std::move(body), options, timeoutSeconds));
}

// Takes over the request and ties it to a new call. A null request means libcurl could not set it
// up, and the call is then done from the start. A refused address is not null: it comes as a
// request that is already finished and carries its own error text.
std::shared_ptr<HttpCall> HttpClient::track(const std::string& url, std::unique_ptr<HttpRequest> request) {
    auto call = std::make_shared<HttpCall>();
    call->url_ = url;
    if (!request) {
        call->done_ = true;
        call->response_ = failedToStart();
        return call;
    }
    call->request_ = std::move(request);
    // Under way from the call on, so one that fails at once (nobody listening, no such host) has
    // failed when the caller first looks. An answer still arrives through the frame loop, as ever.
    if (call->request_->start() && !call->request_->response().transportOk) {
        call->response_ = call->request_->response();
        call->done_ = true;
        call->request_.reset();
        return call;
    }
    // A request that already succeeded in start() is listed too; its next poll() returns true at
    // once and delivers the answer. The list holds weak pointers, so it does not keep a call alive
    // that its holders have dropped.
    open_.push_back(call);
    ensurePump();
    return call;
}

// Runs for every listed call, so an engine that has no pump yet gets one with its next request.
// Without an engine no pump is made, and the caller has to call poll() itself.
void HttpClient::ensurePump() {
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr || pumpHandle().get() != nullptr) return;
    auto* object = engine::GameObject::create("HttpClient");
    object->setDontDestroyOnLoad(true);
    pumpHandle() = object->addComponent<HttpClientPump>();
}

void HttpClient::poll() {
    if (engine::Engine::current() != nullptr) {
        const uint64_t frame = engine::Time::frameCount();
        if (frame == lastPolledFrame_) return;
        lastPolledFrame_ = frame;
    } else {
        // Forgets the last frame number. Otherwise a later engine whose counter stands at the same
        // number, say 7, would have its first poll skipped as a repeat.
        lastPolledFrame_ = kNotPolled;
    }
    pollNow();
}

void HttpClient::pollNow() {
    for (auto& weak : open_) {
        // The locked pointer keeps the call alive while its request is being polled, even if it
        // was the last holder's turn to let go.
        std::shared_ptr<HttpCall> call = weak.lock();
        if (!call || call->done_) continue;
        if (call->request_->poll()) {
            // The answer is copied out before reset() destroys the request that holds it.
            call->response_ = call->request_->response();
            call->done_ = true;
            call->request_.reset();
        }
    }
    // Done and dropped calls leave the list only after the loop, which must not lose elements
    // while it walks them.
    std::erase_if(open_, [](const std::weak_ptr<HttpCall>& weak) {
        std::shared_ptr<HttpCall> call = weak.lock();
        return !call || call->done_;
    });
}

HttpResponse HttpClient::getBlocking(const std::string& url, double timeoutSeconds) {
    return HttpRequest::getBlocking(url, timeoutSeconds);
}

HttpResponse HttpClient::postBlocking(const std::string& url, std::string body,
                                      const std::vector<std::string>& headers, double timeoutSeconds) {
    return HttpRequest::sendBlocking(HttpMethod::Post, url, std::move(body), headers, timeoutSeconds);
}

HttpResponse HttpClient::sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                      const std::vector<std::string>& headers, double timeoutSeconds) {
    return HttpRequest::sendBlocking(method, url, std::move(body), headers, timeoutSeconds);
}

HttpResponse HttpClient::sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                      const HttpOptions& options, double timeoutSeconds) {
    return HttpRequest::sendBlocking(method, url, std::move(body), options, timeoutSeconds);
}

} // namespace platform
