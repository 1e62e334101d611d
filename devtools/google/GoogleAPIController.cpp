#include "devtools/google/GoogleAPIController.h"

#include "devtools/google/GoogleServiceAccountKey.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/log/TDebug.h"
#include "platform/net/SecretText.h"

#include <algorithm>
#include <chrono>

namespace {

GoogleAPISettings& currentSettings() {
    static GoogleAPISettings settings;
    return settings;
}

engine::Handle<GoogleAPIController>& cachedInstance() {
    static engine::Handle<GoogleAPIController> instance;
    return instance;
}

GoogleAPIController* controllerOn(std::string_view objectName) {
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object != nullptr ? object->getComponent<GoogleAPIController>() : nullptr;
}

std::function<int64_t()>& utcClock() {
    static std::function<int64_t()> clock;
    return clock;
}

} // namespace

void GoogleAPIController::configure(GoogleAPISettings settings) {
    currentSettings() = std::move(settings);
}

const GoogleAPISettings& GoogleAPIController::settings() {
    return currentSettings();
}

void GoogleAPIController::setUtcClock(std::function<int64_t()> clock) {
    utcClock() = std::move(clock);
}

GoogleAPIController* GoogleAPIController::Instance() {
    if (GoogleAPIController* cached = cachedInstance().get()) return cached;
    if (engine::Engine::current() == nullptr) return nullptr;
    GoogleAPIController* found = controllerOn("GoogleAPIController");
    if (found == nullptr) found = controllerOn("ConfigurationController");
    if (found == nullptr) {
        engine::GameObject* object = engine::GameObject::create("GoogleAPIController");
        if (object == nullptr) return nullptr;
        // Requests in flight survive a scene change.
        object->setDontDestroyOnLoad(true);
        found = object->addComponent<GoogleAPIController>();
    }
    cachedInstance() = engine::Handle<GoogleAPIController>(found);
    return found;
}

bool GoogleAPIController::ready() const {
    return token && !token->access_token.empty() && tokenExpiryTime > engine::Time::realtimeSinceStartup();
}

void GoogleAPIController::whenReady(ReadyCall readyCall, FailureCall failed) {
    if (ready()) {
        if (readyCall) readyCall();
        return;
    }
    authenticate(nullptr, std::move(readyCall), std::move(failed));
}

void GoogleAPIController::makeRequest(GoogleAPIRequest request) {
    if (!ready()) {
        auto followup = std::make_shared<GoogleAPIRequest>(std::move(request));
        authenticate(followup, nullptr, [followup](const std::string& reason) {
            if (followup->callback) followup->callback(reason, false, nullptr);
        });
        return;
    }
    request.headers.set("Authorization", token->token_type + " " + token->access_token);
    request.secret = token->access_token;
    request.send(nullptr);
}

void GoogleAPIController::authenticate(std::shared_ptr<GoogleAPIRequest> followupRequest,
                                       ReadyCall doneCallback, FailureCall failed) {
    const auto fail = [failed](const std::string& reason) {
        TDebug::LogError("[GoogleAPIController] Error authenticating: " + reason);
        if (failed) failed(reason);
    };
    const GoogleAPISettings& config = settings();
    if (const std::string missing = config.missingForSignIn(); !missing.empty()) {
        fail("cannot sign in: " + missing);
        return;
    }
    std::string issuer = config.clientEmail;
    if (issuer.empty()) {
        // A JSON key names its account.
        std::string error;
        if (std::optional<GoogleServiceAccountKey> account = GoogleServiceAccountKey::load(config, error))
            issuer = account->clientEmail;
    }
    if (issuer.empty()) {
        fail("cannot sign in: no service-account e-mail (SNORVY_GOOGLE_CLIENT_EMAIL)");
        return;
    }
    const std::function<int64_t()>& clock = utcClock();
    // 64-bit seconds: a 32-bit count runs out in 2038.
    const int64_t iat = clock ? clock()
                              : std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    nlohmann::ordered_json claims;
    claims["iss"] = issuer;
    claims["scope"] = config.scope;
    claims["aud"] = config.tokenEndpoint();
    claims["exp"] = iat + 3600;
    claims["iat"] = iat;
    const std::string assertion = createJWT(claims);
    if (assertion.empty()) {
        // An unsigned assertion would only be refused by the server.
        fail("the assertion could not be signed");
        return;
    }

    GoogleAPIRequest request(config.tokenEndpoint(), nullptr);
    request.method = HttpMethod::Post;
    request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    request.postFields.set("grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer");
    request.postFields.set("assertion", assertion);
    request.replyHoldsCredential = true;
    request.maxReplyBytes = GoogleAPIRequest::kTokenReplyMaxBytes;
    const engine::Handle<GoogleAPIController> self(this);
    request.callback = [self, doneCallback, fail](const std::string& text, bool success,
                                                  std::shared_ptr<GoogleAPIRequest> followup) {
        TDebug::Log("[GoogleAPIController] Got auth req back");
        GoogleAPIController* controller = self.get();
        if (!success) {
            fail(text);
            return;
        }
        if (controller == nullptr) {
            fail("the API controller is gone");
            return;
        }
        std::string error;
        controller->acceptToken(text, error);
        if (!error.empty()) {
            fail(error);
            return;
        }
        if (doneCallback) doneCallback();
        if (followup) controller->makeRequest(std::move(*followup));
    };
    TDebug::Log("[GoogleAPIController] Sending auth req");
    request.send(std::move(followupRequest));
}

void GoogleAPIController::acceptToken(const std::string& reply, std::string& error) {
    std::optional<GoogleAuthToken> issued = GoogleAuthToken::CreateFromJSON(reply);
    // A token without a value, or one that would be stale within the margin, would leave the
    // client never ready and asking for a new token on every request.
    if (!issued || issued->access_token.empty()) {
        error = "the token reply holds no access token";
        return;
    }
    if (issued->expires_in <= kTokenMarginSeconds) {
        error = "the token's lifetime of " + std::to_string(issued->expires_in) + " s is too short to use";
        return;
    }
    // Both go into a header line as they are: a line break in one would start a header of the
    // server's choosing.
    if (platform::hasControlCharacter(issued->access_token) ||
        platform::hasControlCharacter(issued->token_type)) {
        error = "the token reply holds control characters in its token; it is refused";
        return;
    }
    if (issued->token_type.empty()) issued->token_type = "Bearer";
    token = std::move(issued);
    tokenExpiryTime = engine::Time::realtimeSinceStartup() + token->expires_in - kTokenMarginSeconds;
}
