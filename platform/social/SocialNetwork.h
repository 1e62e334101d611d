#pragma once
// The social network the game logs the player in to: log-in with permissions, the current access
// token's user and grants, Graph requests (a path, GET or POST, an answer of a JSON object or a
// picture) and app invites. Every completion arrives on the main thread on a later frame, never
// inside the call.
//
// The token's secret never leaves the implementation: callers see the user id and the grants,
// and the log-in's raw reply comes with the token taken out.
//
// The desktop build speaks HTTP to a Graph-like server (GraphSocialNetwork); nothing here talks
// to a real social network.

#include "engine/core/render/PixelBuffer.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SocialAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;     // empty unless the log-in failed
    std::string rawResult; // the reply as text, without the token
};

struct GraphResult {
    std::optional<std::string> error; // none on success
    nlohmann::json resultDictionary = nlohmann::json::object();
    std::optional<engine::PixelBuffer> texture; // for picture requests
};

struct AppInviteResult {
    std::optional<std::string> error;
    bool cancelled = false;
};

enum class GraphMethod { GET, POST };

class SocialNetwork {
public:
    using Done = std::function<void()>;
    using LoginDone = std::function<void(const SocialLoginResult&)>;
    using GraphDone = std::function<void(const GraphResult&)>;
    using InviteDone = std::function<void(const AppInviteResult&)>;

    virtual ~SocialNetwork() = default;

    virtual bool isInitialized() const = 0;
    virtual void initialize(Done onInitialized) = 0;
    virtual void activateApp() = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) = 0;
    virtual void logInWithPublishPermissions(const std::vector<std::string>& permissions, LoginDone done) = 0;
    virtual void logOut() = 0;
    // None while nobody is logged in.
    virtual std::optional<SocialAccessToken> currentAccessToken() const = 0;

    // `path` begins with "/" and may carry a query ("/42/scores?score=7").
    virtual void graphRequest(std::string_view path, GraphMethod method, GraphDone done) = 0;
    virtual void appInvite(std::string_view appLinkUrl, std::string_view previewImageUrl,
                           InviteDone done) = 0;
};

} // namespace platform
