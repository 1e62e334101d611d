// The desktop social network's reading of log-in replies: what a reply means, whatever its members hold.

#include "platform/net/HttpRequest.h"
#include "platform/social/GraphSocialNetwork.h"

#include <gtest/gtest.h>

namespace {

platform::HttpResponse ok(std::string body) {
    platform::HttpResponse response;
    response.transportOk = true;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

TEST(GraphLoginReply, OnlyATrueCancelledRefusesAndOtherValuesOfItAreIgnored) {
    const std::string token =
        R"("access_token": "EAAB1", "user_id": "1000001", "permissions": ["user_friends"])";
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
        platform::GraphSession session;
        const platform::SocialLoginResult result =
            platform::GraphSocialNetwork::readLogin(ok(c.body), session);
        EXPECT_EQ(result.cancelled, c.cancelled);
        EXPECT_EQ(session.token.has_value(), c.loggedIn);
        if (!c.cancelled && !c.loggedIn) {
            EXPECT_EQ(result.error, "the log-in reply lacks a token, a user or the permissions");
        }
        EXPECT_EQ(result.rawResult.find("EAAB1"), std::string::npos);
    }
}

} // namespace
