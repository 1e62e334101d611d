#pragma once
// Fetching over HTTP without blocking the main thread. A download runs as a routine on a host
// component the caller names: it checks its request every 0.25 s and gives up through a watchdog
// after a time-out; exactly one of the two callbacks is called, once, unless the host is disabled
// or destroyed first (then neither is). The reachability probe asks a public site over https and
// answers within about five seconds.
//
// The polls wait in real seconds, so a game slowed or stopped by its time scale still gets its
// answers and its time-outs on time.

#include "platform/http/HttpClient.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

class DownloadHelper {
public:
    using CompletionAction =
        std::function<void(const std::string& downloadID, const platform::HttpResponse& response)>;
    using ErrorAction = std::function<void(const std::string& downloadID, const std::string& message)>;
    using ProbeAction = std::function<void()>;

    // Seconds; the time-out of download() without one.
    static inline float downloadTimeout = 15.0f;
    static constexpr float pollStep = 0.25f;
    static constexpr float probePollStep = 0.1f;
    static constexpr int probeMaxPolls = 50;
    // Configuration key of the probed address, and the address used when it has none.
    static constexpr std::string_view probeUrlKey = "internet probe url";
    static constexpr std::string_view defaultProbeUrl = "https://www.gstatic.com/generate_204";
    // The probe only needs a status; a portal page past this is not an answer worth reading.
    static constexpr size_t probeMaxBodyBytes = 16u << 10;

    static void download(engine::Component* script, const std::string& URL, CompletionAction completionAction,
                         ErrorAction errorAction, const std::string& downloadID);
    static void download(engine::Component* script, const std::string& URL, CompletionAction completionAction,
                         ErrorAction errorAction, const std::string& downloadID, float timeout);
    // A reply larger than maxBodyBytes ends the download as an error (0: the client's default).
    static void download(engine::Component* script, const std::string& URL, CompletionAction completionAction,
                         ErrorAction errorAction, const std::string& downloadID, float timeout,
                         size_t maxBodyBytes);

    static void checkInternetConnection(engine::Component* script, ProbeAction successAction,
                                        ProbeAction failureAction);
    static std::string probeUrl();

    // "HTTP 404" for a refused answer, the transport's own text for a failed exchange, empty when
    // the answer is a success.
    static std::string errorText(const platform::HttpResponse& response);
};
