// The desktop social network's reading of its replies: what a reply means, whatever its members hold.

#include "engine/desktop/render/SdlImageCodec.h"
#include "platform/net/HttpRequest.h"
#include "platform/social/GraphSocialNetwork.h"
#include "tests/engine/LogRecorder.h"
#include "tests/support/HttpReply.h"

#include <gtest/gtest.h>

namespace {

using testsupport::httpReply;

platform::HttpResponse ok(std::string body) {
    return httpReply(200, body);
}

TEST(GraphLoginReply, OnlyATrueCancelledRefusesAndOtherValuesOfItAreIgnored) {
    const std::string token =
        R"("access_token": "EAAB1", "user_id": "1000001", "permissions": ["user_friends"])";
    // The "yes" row has no token, so it ends up neither cancelled nor logged in and must explain
    // itself with an error. The rows with null, 1 and an object do carry a token, and the odd
    // value must not stop their log-in.
    struct Case {
        std::string body;
        bool cancelled;
        bool loggedIn;
    } cases[] = {
        {R"({"cancelled": true})", true, false},
        {R"({"cancelled": false, )" + token + "}", false, true},
        {R"({"cancelled": "yes"})", false, false},
        {R"({"cancelled": null, )" + token + "}", false, true},
        {R"({"cancelled": 1, )" + token + "}", false, true},
        {R"({"cancelled": {"why": "no"}, )" + token + "}", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A new session for each row, so that a token from an earlier one cannot make a later one
        // look logged in.
        platform::GraphSession session;
        const platform::SocialLoginResult result =
            platform::GraphSocialNetwork::readLogin(ok(c.body), session);
        EXPECT_EQ(result.cancelled, c.cancelled);
        EXPECT_EQ(session.token.has_value(), c.loggedIn);
        if (!c.cancelled && !c.loggedIn) {
            EXPECT_EQ(result.error, "the log-in reply lacks a token, a user or the permissions");
        }
        // The raw result is kept beside the session, so the token must have been taken out of it.
        // The check runs for every row, including those that never had one.
        EXPECT_EQ(result.rawResult.find("EAAB1"), std::string::npos);
    }
}

TEST(GraphReply, AnErrorStatusShowsTheServersTextMessageOnly) {
    // Text is shown when it is the error itself or the error's message member. A misspelt member,
    // a number, an array or a body that is not JSON falls back to the bare status, and none of
    // them may throw.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"error": {"message": "Invalid OAuth token", "code": 190}})", "HTTP 401: Invalid OAuth token"},
        {R"({"error": "rate limited"})", "HTTP 401: rate limited"},
        {R"({"error": {"messaGe": "misspelt", "code": 897}})", "HTTP 401"},
        {R"({"error": {"message": 5}})", "HTTP 401"},
        {R"({"error": [1, 2]})", "HTTP 401"},
        {R"({"other": true})", "HTTP 401"},
        {"<html>401</html>", "HTTP 401"},
    };
    for (const auto& [body, shown] : cases) {
        SCOPED_TRACE(body);
        // Both readers get the same bodies, because a log-in reply and a Graph reply must word a
        // failure alike.
        EXPECT_EQ(platform::GraphSocialNetwork::readGraph(httpReply(401, body)).error, shown);
        platform::GraphSession session;
        EXPECT_EQ(platform::GraphSocialNetwork::readLogin(httpReply(401, body), session).error, shown);
    }
}

TEST(GraphReply, BytesThatOnlyBeginLikeAPictureAreRefused) {
    enginetest::LogRecorder log;
    engine::desktop::SdlImageCodec::installIfMissing();
    // The opening bytes pass for a JPEG, but what follows is no picture. The refusal must come as
    // an error text with no texture, not as a crash or an empty success.
    const std::string fake = "\xFF\xD8\xFF\xE0<svg\x07\x07<";
    const platform::GraphResult result = platform::GraphSocialNetwork::readGraph(ok(fake));
    EXPECT_FALSE(result.texture);
    EXPECT_EQ(result.error, "the picture could not be read");
}

TEST(GraphReply, APictureDeclaringMoreThan2048SquaredIsRefusedUndecoded) {
    enginetest::LogRecorder log;
    engine::desktop::SdlImageCodec::installIfMissing();
    // A JPEG's start and frame header, no more: the size alone decides.
    auto jpegHeader = [](int width, int height) {
        std::string bytes = "\xFF\xD8\xFF\xE0";
        // The length is given because the piece begins with a zero byte; built from the bare
        // literal, the string would be empty. The other pieces with zero bytes need it for the
        // same reason.
        bytes += std::string("\x00\x04\x00\x00", 4);
        bytes += "\xFF\xC0";
        bytes += std::string("\x00\x11\x08", 3);
        // Height goes before width, each as two bytes with the high one first: 30000 is 0x7530 and
        // becomes 75 30.
        for (int v : {height, width}) {
            bytes.push_back(static_cast<char>(v >> 8));
            bytes.push_back(static_cast<char>(v & 0xFF));
        }
        return bytes + std::string("\x03\x01\x22\x00", 4);
    };
    const platform::GraphResult huge = platform::GraphSocialNetwork::readGraph(ok(jpegHeader(30000, 30000)));
    EXPECT_FALSE(huge.texture);
    EXPECT_EQ(huge.error, "the picture is too large (30000 x 30000 pixels)");
    // One side is short here, yet 65535 x 65 makes 4,259,775 pixels, just above the 4,194,304 of
    // 2048 x 2048. A picture can be too large without being large both ways.
    const platform::GraphResult wide = platform::GraphSocialNetwork::readGraph(ok(jpegHeader(65535, 65)));
    EXPECT_EQ(wide.error, "the picture is too large (65535 x 65 pixels)");
    // Within the limit the header passes and the (broken) bytes reach the decoder, which refuses them.
    EXPECT_EQ(platform::GraphSocialNetwork::readGraph(ok(jpegHeader(2048, 2048))).error,
              "the picture could not be read");
}

} // namespace
