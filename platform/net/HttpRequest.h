#pragma once
// HTTP requests through libcurl. A request runs without blocking: the owner calls poll() once a
// frame until it reports done. The *Blocking forms are the same exchange for tools that may wait.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Not upper case: system headers define DELETE as a macro.
enum class HttpMethod { Get = 0, Post = 1, Put = 2, Delete = 3 };

struct HttpResponse {
    bool transportOk = false; // the exchange completed (any status)
    long status = 0;          // the HTTP status, 0 when there was none
    std::string body;
    std::string error; // transport failure, empty otherwise

    bool succeeded() const { return transportOk && status >= 200 && status < 300; }
};

// What a request may need beyond its address: extra header lines ("Name: value"), and whether
// it may only go over https (redirects included), for requests that carry the player's data.
// maxBodyBytes ends the transfer as a failure as soon as the body grows past it, so a server can't
// make a small answer cost memory and time without bound; 0 is kDefaultMaxBodyBytes, for callers
// that have not named a limit of their own. No request goes anywhere but http and https.
struct HttpOptions {
    static constexpr size_t kDefaultMaxBodyBytes = 4u << 20;
    std::vector<std::string> headers;
    bool httpsOnly = false;
    size_t maxBodyBytes = 0;
};

class HttpRequest {
public:
    // Starts a GET; none when libcurl cannot set one up (the reason is logged).
    static std::unique_ptr<HttpRequest> get(const std::string& url, double timeoutSeconds,
                                            const HttpOptions& options = {});
    // Starts a POST of `body` with extra header lines ("Name: value"); none as for get().
    static std::unique_ptr<HttpRequest> post(const std::string& url, std::string body,
                                             const std::vector<std::string>& headers, double timeoutSeconds);
    // Starts a request of any method. POST, PUT and DELETE send `body` (DELETE too, for APIs
    // that read one); GET sends none. A header given here replaces libcurl's default of that name
    // (a POST's form content type, for one).
    static std::unique_ptr<HttpRequest> send(HttpMethod method, const std::string& url, std::string body,
                                             const std::vector<std::string>& headers, double timeoutSeconds);
    static std::unique_ptr<HttpRequest> send(HttpMethod method, const std::string& url, std::string body,
                                             const HttpOptions& options, double timeoutSeconds);
    // Certificates are checked against this file of PEM authorities instead of the system's;
    // empty (the default) is the system's. Tests trust their own loopback server with it.
    static void setCertificateAuthorityFile(std::string path);
    static HttpResponse getBlocking(const std::string& url, double timeoutSeconds,
                                    const HttpOptions& options = {});
    static HttpResponse sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                     const std::vector<std::string>& headers, double timeoutSeconds);
    static HttpResponse sendBlocking(HttpMethod method, const std::string& url, std::string body,
                                     const HttpOptions& options, double timeoutSeconds);
    // Why an address is not fetched (a scheme other than http, or https when only https is
    // allowed); empty when it may be.
    static std::string refusedScheme(const std::string& url, bool httpsOnly);
    // Ends every transfer under way and refuses new ones until cleared: the program is stopping
    // and no reply is worth waiting for. A stop signal has the same effect.
    static void abortAll(bool abort);

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Moves the transfer on without waiting; true once it has finished (well or not).
    bool poll();
    // As poll, and once more when the first step left something to read at once (a connection
    // refused on this machine): a request that fails at once is done at once.
    bool start();
    bool isDone() const { return done_; }
    const HttpResponse& response() const { return response_; }

private:
    HttpRequest() = default;
    static std::unique_ptr<HttpRequest> start(HttpMethod method, const std::string& url,
                                              double timeoutSeconds, std::string body,
                                              const HttpOptions& options);
    // Waits on the transfer's sockets until it has finished.
    HttpResponse wait();
    static HttpResponse waitFor(std::unique_ptr<HttpRequest> request);
    void finish(int curlCode);
    static size_t appendBody(char* data, size_t size, size_t count, void* target);
    // libcurl's curl_off_t, which is int64_t on the platforms built for.
    static int onProgress(void* target, int64_t, int64_t, int64_t, int64_t);
    static bool stopping();

    void* easy_ = nullptr;
    void* multi_ = nullptr;
    bool done_ = false;
    HttpResponse response_;
    std::string url_;
    std::string body_; // libcurl reads it in place while the transfer runs
    size_t maxBodyBytes_ = 0;
    bool bodyTooLarge_ = false;
    bool aborted_ = false;
    void* headerList_ = nullptr; // curl_slist of the extra header lines
};

} // namespace platform
