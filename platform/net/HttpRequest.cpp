/*
 * Runs one HTTP transfer per object on libcurl, with a multi handle that carries a single easy
 * handle. The static start() checks the address and sets every option, but sends nothing; the
 * transfer moves only inside poll(), which the member start(), wait() and outside callers use.
 * During poll() libcurl calls onProgress and appendBody, which fill the body or stop the transfer
 * and leave a flag, and finish() turns the result code and those flags into the response. A
 * process-wide stop is checked at each of these stages.
 */
#include "platform/net/HttpRequest.h"

#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <curl/curl.h>
#include <mutex>
#include <type_traits>

namespace platform {
namespace {

// Every request passes here before its first libcurl handle; call_once also holds back other
// threads until the setup has ended.
void ensureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Empty means that libcurl keeps its own certificate authorities. The path is read while a request
// is set up, so a change reaches later requests only.
std::string& authorityFile() {
    static std::string path;
    return path;
}

HttpOptions withHeaders(const std::vector<std::string>& headers) {
    HttpOptions options;
    options.headers = headers;
    return options;
}

// Atomic because blocking requests may read it on worker threads while another thread sets it.
std::atomic<bool> g_abortAll{false};

// A request without a time limit of its own still ends; a stuck server must not hold it forever.
constexpr double kDefaultTimeoutSeconds = 60.0;

std::string schemeOf(const std::string& url) {
    const size_t end = url.find("://");
    if (end == std::string::npos) return {};
    std::string scheme = url.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

} // namespace

std::string HttpRequest::refusedScheme(const std::string& url, bool httpsOnly) {
    const std::string scheme = schemeOf(url);
    if (scheme == "https" || (scheme == "http" && !httpsOnly)) return {};
    const std::string allowed =
        httpsOnly ? "only https addresses are fetched" : "only http and https addresses are fetched";
    if (scheme.empty()) return "the address names no scheme; " + allowed;
    // Only the scheme is named: the rest of an address may carry a key or a token.
    if (scheme.size() > 16 || !std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        }))
        return "the address has no usable scheme; " + allowed;
    return "refused a " + scheme + ":// address; " + allowed;
}

// Reaches all requests of the process. Passing false lets new ones start again, but requests that
// were stopped meanwhile stay finished.
void HttpRequest::abortAll(bool abort) {
    g_abortAll.store(abort);
}

bool HttpRequest::stopping() {
    return g_abortAll.load() || engine::StopSignals::stopRequested();
}

int HttpRequest::onProgress(void* target, int64_t, int64_t, int64_t, int64_t) {
    // The callback goes to libcurl through a variadic call, where the compiler would not notice a
    // wrong parameter type.
    static_assert(std::is_same_v<curl_off_t, int64_t>);
    if (!stopping()) return 0;
    // Set before returning, so that finish() can tell a stop from other failures.
    static_cast<HttpRequest*>(target)->aborted_ = true;
    return 1; // libcurl ends the transfer as aborted
}

// Called by libcurl for each piece of the body. Returning less than the number of bytes offered
// ends the transfer, and the flag set beforehand tells finish() why.
size_t HttpRequest::appendBody(char* data, size_t size, size_t count, void* target) {
    auto* request = static_cast<HttpRequest*>(target);
    std::string& body = request->response_.body;
    size_t bytes = size * count;
    if (stopping()) {
        request->aborted_ = true;
        return 0;
    }
    // The body never grows past the limit, so the subtraction cannot wrap, while adding the two
    // sizes could. With a limit of 100 and 90 bytes held, 10 more fit and 11 are refused.
    if (bytes > request->maxBodyBytes_ - body.size()) {
        request->bodyTooLarge_ = true;
        return 0; // libcurl ends the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

void HttpRequest::setCertificateAuthorityFile(std::string path) {
    authorityFile() = std::move(path);
}

std::unique_ptr<HttpRequest> HttpRequest::get(const std::string& url, double timeoutSeconds,
                                              const HttpOptions& options) {
    return start(HttpMethod::Get, url, timeoutSeconds, {}, options);
}

std::unique_ptr<HttpRequest> HttpRequest::post(const std::string& url, std::string body,
                                               const std::vector<std::string>& headers,
                                               double timeoutSeconds) {
    return start(HttpMethod::Post, url, timeoutSeconds, std::move(body), withHeaders(headers));
}

std::unique_ptr<HttpRequest> HttpRequest::send(HttpMethod method, const std::string& url, std::string body,
                                               const std::vector<std::string>& headers,
                                               double timeoutSeconds) {
    return start(method, url, timeoutSeconds, std::move(body), withHeaders(headers));
}

std::unique_ptr<HttpRequest> HttpRequest::send(HttpMethod method, const std::string& url, std::string body,
                                               const HttpOptions& options, double timeoutSeconds) {
    return start(method, url, timeoutSeconds, std::move(body), options);
}

// Returns null only when libcurl fails to create or queue the transfer. A refused address, or a
// program that is stopping, gives a request that is already done and has its error set.
std::unique_ptr<HttpRequest> HttpRequest::start(HttpMethod method, const std::string& url,
                                                double timeoutSeconds, std::string body,
                                                const HttpOptions& options) {
    ensureCurlReady();
    std::unique_ptr<HttpRequest> request(new HttpRequest());
    request->url_ = url;
    // Refused before libcurl sees it: libcurl speaks many protocols, and a server's address or a
    // redirect must not make the game talk to a mail, dictionary or file "server".
    std::string refusal = refusedScheme(url, options.httpsOnly);
    if (refusal.empty() && stopping()) refusal = "the program is stopping";
    if (!refusal.empty()) {
        engine::Log::warning("[HttpRequest] Not sent: " + refusal);
        // poll() returns on done_ before it uses the handles, which this request never gets.
        request->done_ = true;
        request->response_.error = std::move(refusal);
        return request;
    }
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // Stored before the check, so that the destructor frees the one handle that was created when
    // the other failed.
    request->easy_ = easy;
    request->multi_ = multi;
    if (easy == nullptr || multi == nullptr) {
        engine::Log::error("[HttpRequest] libcurl could not start a request for " + url);
        return nullptr;
    }
    // The whole exchange, the body included: a reply that trickles without end still ends here.
    const double seconds =
        timeoutSeconds > 0 ? std::min(timeoutSeconds, 24.0 * 3600.0) : kDefaultTimeoutSeconds;
    // 2.5 seconds give 2500. A tiny limit such as 0.0001 would be cut to 0, which libcurl reads as
    // no limit at all, hence the minimum of 1.
    const long timeoutMs = std::max(1L, static_cast<long>(seconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    if (method == HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // libcurl does not copy the data given as POSTFIELDS, so the body moves into the request
        // and must stay unchanged there until the transfer ends.
        request->body_ = std::move(body);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body_.data());
        // The explicit size lets a body contain zero bytes; without it libcurl would measure the
        // text up to the first one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body_.size()));
        // PUT and DELETE go out as a POST's body under their own verb.
        if (method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        if (method == HttpMethod::Delete) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
    }
    curl_slist* headerList = nullptr;
    // Large bodies would otherwise wait for a "100 Continue" that not every server sends.
    if (method != HttpMethod::Get) headerList = curl_slist_append(headerList, "Expect:");
    for (const std::string& line : options.headers)
        headerList = curl_slist_append(headerList, line.c_str());
    // libcurl uses the list without copying it, so the request keeps it and frees it in the
    // destructor.
    request->headerList_ = headerList;
    if (headerList != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    // Certificates and host names are always checked, whatever libcurl's build defaults are.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authorityFile().empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, authorityFile().c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    const char* protocols = options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects follow the same rule as the first address: with httpsOnly, an https page cannot
    // lead on to an http one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
#else
    const long protocols = options.httpsOnly ? CURLPROTO_HTTPS : (CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, protocols);
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which would not suit requests on several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    request->maxBodyBytes_ =
        options.maxBodyBytes != 0 ? options.maxBodyBytes : HttpOptions::kDefaultMaxBodyBytes;
    // Ends a transfer early when the server announces too large a size; appendBody counts the
    // bytes that really arrive and covers replies without an announced size.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBodyBytes_));
    // The progress callback is called only while this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequest::onProgress);
    // The callbacks keep this raw address. It stays valid when the unique_ptr is moved, because
    // the object itself does not move.
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        engine::Log::error("[HttpRequest] libcurl could not queue the request for " + url);
        return nullptr;
    }
    return request;
}

HttpRequest::~HttpRequest() {
    auto* easy = static_cast<CURL*>(easy_);
    auto* multi = static_cast<CURLM*>(multi_);
    // The easy handle leaves the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle refers to it.
    if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (multi != nullptr) curl_multi_cleanup(multi);
    if (headerList_ != nullptr) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

// Does what can be done without waiting and returns true once the request is finished, with or
// without success. Further calls then return true and change nothing.
bool HttpRequest::poll() {
    if (done_) return true;
    auto* multi = static_cast<CURLM*>(multi_);
    if (stopping()) {
        aborted_ = true;
        // Uses the code libcurl gives for an abort by callback, so a stop noticed here ends with
        // the same error text as one noticed in onProgress.
        finish(CURLE_ABORTED_BY_CALLBACK);
        return true;
    }
    int running = 0;
    CURLMcode mc = curl_multi_perform(multi, &running);
    if (mc != CURLM_OK) {
        response_.error = curl_multi_strerror(mc);
        done_ = true;
        return true;
    }
    int queued = 0;
    // The result of the transfer comes as a message, not from curl_multi_perform, so the queue is
    // read after each step.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) finish(message->data.result);
    }
    return done_;
}

// Makes a first step, then looks with a zero timeout whether a socket is ready and, if so, makes a
// second. A connection refused at once can thus show up here without any waiting.
bool HttpRequest::start() {
    if (poll()) return true;
    int ready = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, 0, &ready);
    return ready > 0 && poll();
}

void HttpRequest::finish(int curlCode) {
    done_ = true;
    if (curlCode == CURLE_OK) {
        // Means only that an exchange took place: a 404 reply also comes here, with 404 as its
        // status.
        response_.transportOk = true;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &response_.status);
    } else if (bodyTooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
        // Checked ahead of the general case, because a body cut off by appendBody reaches this
        // point as a plain write error.
        response_.error = "the reply is larger than " + std::to_string(maxBodyBytes_) + " bytes";
        response_.body.clear();
        response_.body.shrink_to_fit();
    } else if (aborted_) {
        response_.error = "the transfer was stopped: the program is stopping";
        response_.body.clear();
    } else {
        // Timeouts and broken connections end here; what had arrived of the body stays in the
        // response.
        response_.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
}

HttpResponse HttpRequest::getBlocking(const std::string& url, double timeoutSeconds,
                                      const HttpOptions& options) {
    return waitFor(get(url, timeoutSeconds, options));
}

HttpResponse HttpRequest::sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                       const std::vector<std::string>& headers, double timeoutSeconds) {
    return waitFor(send(method, url, std::move(body), headers, timeoutSeconds));
}

HttpResponse HttpRequest::sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                       const HttpOptions& options, double timeoutSeconds) {
    return waitFor(send(method, url, std::move(body), options, timeoutSeconds));
}

// Turns a null request into an error response, so blocking callers have one kind of result to
// check.
HttpResponse HttpRequest::waitFor(std::unique_ptr<HttpRequest> request) {
    if (!request) {
        HttpResponse failed;
        failed.error = "the request could not be started";
        return failed;
    }
    return request->wait();
}

// Polling comes first, so a refused request, which has no multi handle, returns before
// curl_multi_poll is reached. Each wait lasts at most 100 milliseconds, after which poll() looks
// again whether the program is stopping.
HttpResponse HttpRequest::wait() {
    auto* multi = static_cast<CURLM*>(multi_);
    while (!poll())
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    return response_;
}

} // namespace platform
