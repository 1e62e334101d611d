/*
 * Turns log-ins and Graph requests into HTTP calls and their replies into result structs. A
 * request is built from the address asked for at that moment, whenDone polls its call frame by
 * frame, and a static reader (readLogin or readGraph) interprets the response before the caller's
 * callback runs. The session is the shared state: only a complete log-in reply fills it, logOut
 * empties it, and graphRequest needs it filled. Failures found before anything is sent are posted
 * to a later frame too, so callers see one timing for every outcome.
 */
#include "platform/social/GraphSocialNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/render/ImageCodec.h"
#include "platform/cloud/LaterFrame.h"
#include "platform/http/HttpClient.h"
#include "platform/net/SecretText.h"
#include "platform/net/UrlEncoding.h"

#include <algorithm>
#include <span>

namespace platform {
namespace {

// Enough of a log-in reply to see what it said.
constexpr size_t kShownReplyBytes = 2000;

// Polls the call once a frame until it is done, then answers.
void whenDone(std::shared_ptr<HttpCall> call, std::function<void(const HttpResponse&)> answer) {
    // Each poll that finds the call unfinished posts the next one, so nothing blocks the frame.
    // The lambda is mutable because it moves its captures on into that next poll; after the move
    // this copy is spent.
    LaterFrame::post([call = std::move(call), answer = std::move(answer)]() mutable {
        if (call->isDone())
            answer(call->response());
        else
            whenDone(std::move(call), std::move(answer));
    });
}

// The comma goes in before an item once there is text already: {"a", "b"} gives "a,b", and an
// empty list gives an empty text.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out.push_back(',');
        out += item;
    }
    return out;
}

// Profile pictures are a few hundred pixels a side.
constexpr int64_t kMostPicturePixels = 2048 * 2048;

// Only the leading bytes are compared, so a true result says which reader to try, not that the
// picture is intact.
bool looksLikePicture(const std::string& body) {
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G'};
    static constexpr unsigned char jpeg[] = {0xFF, 0xD8, 0xFF};
    auto startsWith = [&body](std::span<const unsigned char> magic) {
        // The length is checked first, since std::equal would otherwise read past the end of a
        // short body. The cast matters where char is signed: there a stored 0x89 would compare as
        // a negative number and never match.
        return body.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), body.begin(),
                          [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); });
    };
    return startsWith(png) || startsWith(jpeg);
}

std::optional<nlohmann::json> jsonObject(const std::string& body) {
    // The false turns exceptions off: malformed text comes back as a discarded value instead of
    // throwing. Valid JSON that is an array or a plain value is turned down as well, because the
    // callers look up members by name.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Accepts both {"error": "text"} and {"error": {"message": "text"}}. Anything else, including a
// body that is not JSON, gives an empty text, which failureText takes as nothing to add.
std::string serverMessage(const std::string& body) {
    std::optional<nlohmann::json> reply = jsonObject(body);
    if (!reply) return {};
    const auto error = reply->find("error");
    if (error == reply->end()) return {};
    if (error->is_string()) return error->get<std::string>();
    // An error object without a text message says no more than its status.
    if (!error->is_object()) return {};
    const auto message = error->find("message");
    return message != error->end() && message->is_string() ? message->get<std::string>() : std::string();
}

// Every text of a reply, with the token taken out wherever it is repeated.
void scrubStrings(nlohmann::json& value, std::string_view secret) {
    if (value.is_string()) {
        value = withoutSecret(value.get<std::string>(), secret);
    } else if (value.is_structured()) {
        // The values are cleaned before the keys, so the rebuilt object below receives items that
        // are already done.
        for (auto& item : value)
            scrubStrings(item, secret);
        if (value.is_object()) {
            // A key cannot be changed in place, so the object is built again under the cleaned
            // names. Should two keys become equal by the cleaning, the later one replaces the
            // earlier.
            nlohmann::json renamed = nlohmann::json::object();
            for (auto& [key, item] : value.items())
                renamed[withoutSecret(key, secret)] = std::move(item);
            value = std::move(renamed);
        }
    }
}

// Without a working transport there is no status to report, so the client's own error is used.
// Otherwise a 404 with {"error": {"message": "no such user"}} reads "HTTP 404: no such user", and
// without a message just "HTTP 404".
std::string failureText(const HttpResponse& response) {
    if (!response.transportOk) return response.error.empty() ? "the request failed" : response.error;
    std::string text = "HTTP " + std::to_string(response.status);
    if (std::string message = serverMessage(response.body); !message.empty()) text += ": " + message;
    return text;
}

} // namespace

GraphSocialNetwork::GraphSocialNetwork(std::function<std::string()> serverAddress)
    : serverAddress_(std::move(serverAddress)) {}

void GraphSocialNetwork::initialize(Done onInitialized) {
    // The lambda holds its own share of the flag rather than this, so it can still run after the
    // network object is gone. The flag is set before the callback, which therefore already sees
    // isInitialized() as true.
    LaterFrame::post([flag = initialized_, onInitialized = std::move(onInitialized)] {
        *flag = true;
        if (onInitialized) onInitialized();
    });
}

void GraphSocialNetwork::activateApp() {
    engine::Log::info("[GraphSocialNetwork] App activated");
}

void GraphSocialNetwork::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  LoginDone done) {
    logIn(permissions, std::move(done));
}

void GraphSocialNetwork::logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                     LoginDone done) {
    logIn(permissions, std::move(done));
}

// Both kinds of log-in end here and send the same form, so the server is not told whether read or
// publish permissions were meant.
void GraphSocialNetwork::logIn(const std::vector<std::string>& permissions, LoginDone done) {
    const std::string server = serverAddress_ ? serverAddress_() : std::string();
    if (server.empty()) {
        LaterFrame::post([done = std::move(done)] {
            SocialLoginResult result;
            result.error = "no social network server is set";
            if (done) done(result);
        });
        return;
    }
    HttpOptions options;
    options.headers = {std::string(formContentType)};
    options.maxBodyBytes = loginMaxBytes;
    auto call =
        HttpClient::shared().post(server + "/login", formEncode({{"permissions", joined(permissions)}}),
                                  options, requestTimeoutSeconds);
    // The callback captures the shared session, not this, so a reply that arrives after the
    // object's end still has somewhere valid to write. The session is updated before done runs, so
    // done can already call graphRequest.
    whenDone(std::move(call), [session = session_, done = std::move(done)](const HttpResponse& response) {
        SocialLoginResult result = readLogin(response, *session);
        if (done) done(result);
    });
}

// Writes to the session only at the very end, once every check has passed. A failed, refused or
// incomplete log-in therefore leaves an earlier token in place, while a successful one replaces
// token, user and grants together.
SocialLoginResult GraphSocialNetwork::readLogin(const HttpResponse& response, GraphSession& into) {
    SocialLoginResult result;
    if (!response.succeeded()) {
        result.error = failureText(response);
        return result;
    }
    std::optional<nlohmann::json> reply = jsonObject(response.body);
    if (!reply) {
        result.error = "the log-in reply is not a JSON object";
        // Text that cannot be parsed cannot be searched for its token field, so only its size is
        // handed on.
        result.rawResult = "(" + std::to_string(response.body.size()) + " bytes that are not JSON)";
        return result;
    }
    // The text handed on for the log keeps everything but the token, wherever the reply repeats it.
    const nlohmann::json& secret = (*reply)["access_token"];
    const std::string secretText = secret.is_string() ? secret.get<std::string>() : std::string();
    // A copy is cut down, because the reply itself is still read below.
    nlohmann::json shown = *reply;
    shown.erase("access_token");
    // Erasing the field removes the token from its own place; withoutSecret handles repeats
    // elsewhere. The replace handler makes dump substitute invalid UTF-8 instead of throwing.
    result.rawResult =
        withoutSecret(shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), secretText);
    // Shortening comes after the token is taken out: a cut through the middle of a token would
    // leave a piece that no longer matches the whole. The size appended is that of the received
    // body, not of the text shown.
    if (result.rawResult.size() > kShownReplyBytes) {
        result.rawResult.resize(kShownReplyBytes);
        result.rawResult += "... (" + std::to_string(response.body.size()) + " bytes)";
    }
    // Only a true "cancelled" is a refusal; any other value of it is no answer either way.
    if (const auto cancelled = reply->find("cancelled");
        cancelled != reply->end() && cancelled->is_boolean() && cancelled->get<bool>()) {
        result.cancelled = true;
        return result;
    }
    // Indexing a non-const object adds a null for a missing key, so absent fields simply fail the
    // type checks below. The references stay valid through these insertions because the library's
    // default object is a std::map.
    const nlohmann::json& user = (*reply)["user_id"];
    const nlohmann::json& grants = (*reply)["permissions"];
    // An empty permissions array passes: the player is then logged in with no grants.
    if (!secret.is_string() || secret.get<std::string>().empty() || !user.is_string() ||
        user.get<std::string>().empty() || !grants.is_array()) {
        result.error = "the log-in reply lacks a token, a user or the permissions";
        return result;
    }
    const nlohmann::json& type = (*reply)["token_type"];
    // graphRequest later puts the token into a header line, which a line break would end early.
    // The token type may be missing; it is checked only when it is text.
    if (hasControlCharacter(secretText) ||
        (type.is_string() && hasControlCharacter(type.get<std::string>()))) {
        result.error = "the log-in reply's token holds control characters; it is refused";
        return result;
    }
    GraphSession::Token token;
    token.secret = secret.get<std::string>();
    token.visible.userId = user.get<std::string>();
    // Entries that are not text are skipped without failing the log-in.
    for (const nlohmann::json& grant : grants)
        if (grant.is_string()) token.visible.permissions.push_back(grant.get<std::string>());
    into.token = std::move(token);
    return result;
}

void GraphSocialNetwork::logOut() {
    // Only the local token is dropped and the server is not told. Graph requests already sent
    // carry their own copy of the secret and still answer.
    session_->token.reset();
}

std::optional<SocialAccessToken> GraphSocialNetwork::currentAccessToken() const {
    if (!session_->token) return std::nullopt;
    return session_->token->visible;
}

void GraphSocialNetwork::graphRequest(std::string_view path, GraphMethod method, GraphDone done) {
    const std::string server = serverAddress_ ? serverAddress_() : std::string();
    // Moves done away, so it may run only once per request; each use below returns at once.
    auto fail = [&done](std::string why) {
        LaterFrame::post([done = std::move(done), why = std::move(why)] {
            GraphResult result;
            result.error = why;
            if (done) done(result);
        });
    };
    if (server.empty()) return fail("no social network server is set");
    if (!session_->token) return fail("nobody is logged in");
    if (path.empty() || path.front() != '/') return fail("a Graph path begins with /");
    HttpOptions options;
    options.headers = {"Authorization: Bearer " + session_->token->secret};
    options.maxBodyBytes = graphMaxBytes;
    const std::string url = server + std::string(path);
    std::shared_ptr<HttpCall> call;
    if (method == GraphMethod::POST) {
        options.headers.emplace_back(formContentType);
        // The body is empty: a POST's parameters travel in the query part of the path.
        call = HttpClient::shared().post(url, std::string(), options, requestTimeoutSeconds);
    } else {
        call = HttpClient::shared().get(url, requestTimeoutSeconds, options);
    }
    whenDone(std::move(call),
             [done = std::move(done), secret = session_->token->secret](const HttpResponse& response) {
                 GraphResult result = readGraph(response);
                 if (result.error) result.error = withoutSecret(*result.error, secret);
                 scrubStrings(result.resultDictionary, secret);
                 if (done) done(result);
             });
}

GraphResult GraphSocialNetwork::readGraph(const HttpResponse& response) {
    GraphResult result;
    if (!response.succeeded()) {
        result.error = failureText(response);
        return result;
    }
    // The content decides, not a declared type: picture signatures first, then JSON.
    if (looksLikePicture(response.body)) {
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(response.body.data()),
                                             response.body.size());
        // A few hundred bytes can declare a picture of gigabytes: its size is looked at first.
        const std::optional<engine::ImageCodec::Size> size = engine::ImageCodec::declaredSize(bytes);
        // The limit is on the product, 4194304 pixels, not on each side: 4096 x 1024 just passes
        // and 4096 x 1025 is refused.
        if (size && size->width > 0 && size->height > 0 && size->width * size->height > kMostPicturePixels) {
            result.error = "the picture is too large (" + std::to_string(size->width) + " x " +
                           std::to_string(size->height) + " pixels)";
            return result;
        }
        // Without a declared size nothing is decoded, and the missing texture becomes the error on
        // the next line.
        if (size) result.texture = engine::ImageCodec::fromBytes(bytes);
        if (!result.texture) result.error = "the picture could not be read";
        return result;
    }
    if (std::optional<nlohmann::json> reply = jsonObject(response.body)) {
        result.resultDictionary = std::move(*reply);
        return result;
    }
    result.error = "the reply is neither a JSON object nor a picture";
    return result;
}

void GraphSocialNetwork::appInvite(std::string_view appLinkUrl, std::string_view previewImageUrl,
                                   InviteDone done) {
    invites_.push_back({std::string(appLinkUrl), std::string(previewImageUrl)});
    engine::Log::info("[GraphSocialNetwork] App invite with the link " + std::string(appLinkUrl) +
                      " and the picture " + std::string(previewImageUrl));
    LaterFrame::post([done = std::move(done)] {
        // A default result has no error and is not cancelled, so each invite is answered as a
        // success.
        if (done) done(AppInviteResult{});
    });
}

} // namespace platform
