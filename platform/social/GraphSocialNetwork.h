#pragma once
// The desktop social network: log-in and Graph requests over HTTP to a Graph-like server whose
// address the game hands in (a setting; none set means no log-in is possible).
//
// The server's side of it:
//   POST <server>/login, form "permissions=a,b,c" -> {"access_token": "...", "user_id": "...",
//        "permissions": [...]}, or {"cancelled": true} when the player said no
//   GET or POST <server><path>, with "Authorization: Bearer <token>" -> a JSON object, or the
//        bytes of a PNG or JPEG picture
// A Graph error is any failed exchange, an HTTP status outside 2xx (with the server's
// {"error": {"message": ...}} when it sends one) or a reply that is neither. A picture whose
// header declares more than 2048 x 2048 pixels is refused without being decoded.
//
// The token lives in memory only, so the player logs in again in each run. App invites are
// recorded and logged, not sent anywhere.

#include "platform/social/SocialNetwork.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HttpResponse;

// The logged-in state; shared with the requests in flight, so a log-out while one runs is seen.
struct GraphSession {
    struct Token {
        std::string secret;
        SocialAccessToken visible;
    };
    std::optional<Token> token;
};

class GraphSocialNetwork : public SocialNetwork {
public:
    static constexpr double requestTimeoutSeconds = 15;
    // A log-in reply is a token, a user and a few grants; a Graph reply a page of friends or
    // scores, or a profile picture.
    static constexpr size_t loginMaxBytes = 64u << 10;
    static constexpr size_t graphMaxBytes = 2u << 20;

    struct Invite {
        std::string appLinkUrl;
        std::string previewImageUrl;
    };

    // Asked at each request, so a changed setting takes effect at once.
    explicit GraphSocialNetwork(std::function<std::string()> serverAddress);

    bool isInitialized() const override { return *initialized_; }
    void initialize(Done onInitialized) override;
    void activateApp() override;

    bool isLoggedIn() const override { return session_->token.has_value(); }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) override;
    void logInWithPublishPermissions(const std::vector<std::string>& permissions, LoginDone done) override;
    void logOut() override;
    std::optional<SocialAccessToken> currentAccessToken() const override;

    void graphRequest(std::string_view path, GraphMethod method, GraphDone done) override;
    void appInvite(std::string_view appLinkUrl, std::string_view previewImageUrl, InviteDone done) override;

    const std::vector<Invite>& invitesSent() const { return invites_; }

    // Exposed for tests: reading the two kinds of reply.
    static SocialLoginResult readLogin(const HttpResponse& response, GraphSession& into);
    static GraphResult readGraph(const HttpResponse& response);

private:
    void logIn(const std::vector<std::string>& permissions, LoginDone done);

    std::function<std::string()> serverAddress_;
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
    std::shared_ptr<GraphSession> session_ = std::make_shared<GraphSession>();
    std::vector<Invite> invites_;
};

} // namespace platform
