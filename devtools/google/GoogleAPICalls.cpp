// The shared shape of the controller's public calls: one authorised request when the client is
// ready, its outcome to the caller.

#include "devtools/google/FileBytes.h"
#include "devtools/google/GoogleAPIController.h"
#include "engine/core/Log.h"
#include "platform/net/UrlEncoding.h"

#include <exception>

GoogleAPIController::BodySource GoogleAPIController::textBody(std::string body) {
    return [body = std::move(body)](std::string&) { return std::optional<std::string>(body); };
}

GoogleAPIController::BodySource GoogleAPIController::fileBody(std::string path) {
    return [path = std::move(path)](std::string& error) { return readFileBytes(path, error); };
}

std::string GoogleAPIController::fillTemplate(std::string_view pathTemplate,
                                              const std::vector<std::string>& arguments) {
    std::string path(pathTemplate);
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Appended piece by piece: GCC 12 warns falsely on a literal plus a short string.
        std::string placeholder(1, '{');
        placeholder += std::to_string(i);
        placeholder += '}';
        const std::string value = platform::percentEncode(arguments[i]);
        for (size_t at = path.find(placeholder); at != std::string::npos;
             at = path.find(placeholder, at + value.size()))
            path.replace(at, placeholder.size(), value);
    }
    return path;
}

void GoogleAPIController::authorisedCall(ApiCall call, TextCallback callback) {
    const auto answer = [callback](const std::string& text, bool success) {
        if (callback) callback(text, success);
    };
    try {
        GoogleAPIController* controller = Instance();
        if (controller == nullptr) {
            engine::Log::error("[GoogleAPIController] Error: no engine to host the client");
            answer("no engine to host the client", false);
            return;
        }
        auto shared = std::make_shared<ApiCall>(std::move(call));
        controller->whenReady(
            [shared, answer] {
                GoogleAPIController* ready = Instance();
                std::string error = "the API controller is gone";
                std::optional<std::string> body = std::string();
                if (ready != nullptr && shared->body) body = shared->body(error);
                if (ready == nullptr || !body) {
                    engine::Log::error("[GoogleAPIController] Error: " + error);
                    answer(error, false);
                    return;
                }
                GoogleAPIRequest request(shared->url, [answer](const std::string& data, bool success,
                                                               const std::shared_ptr<GoogleAPIRequest>&) {
                    answer(data, success);
                });
                request.method = shared->method;
                if (!shared->contentType.empty()) request.headers.set("Content-Type", shared->contentType);
                request.bodyData = std::move(*body);
                ready->makeRequest(std::move(request));
            },
            [answer](const std::string& reason) { answer(reason, false); });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[GoogleAPIController] Error: ") + e.what());
        answer(e.what(), false);
    }
}
