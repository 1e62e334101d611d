#include "foundation/downloads/DownloadHelper.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"

#include <exception>
#include <memory>

namespace {

// Callbacks belong to other components: a throw there is logged and stops here.
template <class F, class... Args> void callSafely(const F& action, const char* what, Args&&... args) {
    if (!action) return;
    try {
        action(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[DownloadHelper] The ") + what + " callback failed: " + e.what());
    } catch (...) {
        TDebug::LogError(std::string("[DownloadHelper] The ") + what + " callback failed");
    }
}

std::string tooSlowText(const std::string& url) {
    return "[WWW] URL Load:" + url + "  -->taking too long.. bailed";
}

engine::Routine downloadRoutine(std::string url, float timeout, size_t maxBodyBytes,
                                DownloadHelper::CompletionAction completionAction,
                                DownloadHelper::ErrorAction errorAction, std::string downloadID) {
    platform::HttpOptions options;
    options.maxBodyBytes = maxBodyBytes;
    // The transfer gets a little longer than the watchdog, so the watchdog speaks first.
    std::shared_ptr<platform::HttpCall> call =
        platform::HttpClient::shared().get(url, timeout + 1.0, options);
    TDebug::Log("Loading: " + url);
    float watchdog = timeout;
    bool watchdogExpired = false;
    while (true) {
        if (call->isDone()) {
            if (watchdogExpired) {
                callSafely(errorAction, "error", downloadID, tooSlowText(url));
                co_return;
            }
            const std::string error = DownloadHelper::errorText(call->response());
            if (!error.empty()) {
                TDebug::Log("[WWW] " + error);
                callSafely(errorAction, "error", downloadID, "[WWW] URL Load:" + url + "  -->ERROR:" + error);
                co_return;
            }
            TDebug::Log("loaded bytes: " + std::to_string(call->bytesReceived()));
            callSafely(completionAction, "completion", downloadID, call->response());
            co_return;
        }
        if (watchdogExpired) {
            callSafely(errorAction, "error", downloadID, tooSlowText(url));
            co_return;
        }
        TDebug::Log("[WWW] loading ..." + MathfExtensions::formatFloat(watchdog));
        watchdog -= DownloadHelper::pollStep;
        if (watchdog < 0) {
            TDebug::Log("[WWW] taking too long.. bailing");
            watchdogExpired = true;
        }
        co_await engine::WaitRealSeconds{DownloadHelper::pollStep};
    }
}

engine::Routine probeRoutine(std::string url, DownloadHelper::ProbeAction successAction,
                             DownloadHelper::ProbeAction failureAction) {
    const double transferLimit = DownloadHelper::probePollStep * (DownloadHelper::probeMaxPolls + 2);
    platform::HttpOptions options;
    options.maxBodyBytes = DownloadHelper::probeMaxBodyBytes;
    std::shared_ptr<platform::HttpCall> call =
        platform::HttpClient::shared().get(url, transferLimit, options);
    TDebug::Log("[WWW] trying to load file at " + url);
    int polls = 0;
    bool expired = false;
    while (true) {
        if (call->isDone()) {
            if (!expired && call->response().succeeded()) {
                callSafely(successAction, "success");
            } else {
                if (!call->response().transportOk && !call->response().error.empty())
                    TDebug::Log("[WWW] The internet probe failed: " + call->response().error);
                callSafely(failureAction, "failure");
            }
            co_return;
        }
        if (expired) {
            callSafely(failureAction, "failure");
            co_return;
        }
        if (++polls > DownloadHelper::probeMaxPolls) {
            TDebug::Log("[WWW] taking too long.. bailing");
            expired = true;
        }
        co_await engine::WaitRealSeconds{DownloadHelper::probePollStep};
    }
}

bool canHost(engine::Component* script, const char* what) {
    if (script != nullptr && script->isActiveAndEnabled()) return true;
    TDebug::LogError(std::string("[DownloadHelper] ") + what + " needs an active host component to run on");
    return false;
}

} // namespace

void DownloadHelper::download(engine::Component* script, const std::string& URL,
                              CompletionAction completionAction, ErrorAction errorAction,
                              const std::string& downloadID) {
    download(script, URL, std::move(completionAction), std::move(errorAction), downloadID, downloadTimeout);
}

void DownloadHelper::download(engine::Component* script, const std::string& URL,
                              CompletionAction completionAction, ErrorAction errorAction,
                              const std::string& downloadID, float timeout) {
    download(script, URL, std::move(completionAction), std::move(errorAction), downloadID, timeout, 0);
}

void DownloadHelper::download(engine::Component* script, const std::string& URL,
                              CompletionAction completionAction, ErrorAction errorAction,
                              const std::string& downloadID, float timeout, size_t maxBodyBytes) {
    if (!canHost(script, "download")) {
        callSafely(errorAction, "error", downloadID,
                   "[WWW] URL Load:" + URL + "  -->ERROR:no host to run on");
        return;
    }
    script->startRoutine(downloadRoutine(URL, timeout, maxBodyBytes, std::move(completionAction),
                                         std::move(errorAction), downloadID));
}

void DownloadHelper::checkInternetConnection(engine::Component* script, ProbeAction successAction,
                                             ProbeAction failureAction) {
    if (!canHost(script, "checkInternetConnection")) {
        callSafely(failureAction, "failure");
        return;
    }
    script->startRoutine(probeRoutine(probeUrl(), std::move(successAction), std::move(failureAction)));
}

std::string DownloadHelper::probeUrl() {
    return EnvironmentController::stringForKey(probeUrlKey, defaultProbeUrl);
}

std::string DownloadHelper::errorText(const platform::HttpResponse& response) {
    if (!response.transportOk)
        return response.error.empty() ? std::string("the request failed") : response.error;
    if (response.succeeded()) return {};
    return "HTTP " + std::to_string(response.status);
}
