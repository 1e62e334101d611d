#include "platform/net/HttpRequest.h"
#include "tests/platform/HttpServer.h"

#include <gtest/gtest.h>

#include <chrono>

using platform::HttpRequest;
using testsupport::HttpServer;

namespace {

// Polls as a frame loop would, with a short pause per frame, up to a bound.
const platform::HttpResponse& pollUntilDone(HttpRequest& request) {
    for (int frame = 0; frame < 2000 && !request.poll(); ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.response();
}

} // namespace

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("1750000000.25", "text/plain");
        });
        server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            res.set_content("late", "text/plain");
        });
        server.start();
    }
    HttpServer server;
};

TEST_F(HttpRequestTest, AGetCompletesWithoutBlockingThePoller) {
    auto request = HttpRequest::get(server.url("/time"), 5.0);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->isDone());
    const auto& response = pollUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "1750000000.25");
}

TEST_F(HttpRequestTest, AnErrorStatusIsDoneButNotSucceeded) {
    auto request = HttpRequest::get(server.url("/missing"), 5.0);
    const auto& response = pollUntilDone(*request);
    EXPECT_TRUE(response.transportOk);
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.succeeded());
}

TEST_F(HttpRequestTest, TransportFailuresCarryTheirReason) {
    auto slow = HttpRequest::get(server.url("/slow"), 0.1);
    const auto& late = pollUntilDone(*slow);
    EXPECT_FALSE(late.transportOk);
    EXPECT_FALSE(late.error.empty());

    int closedPort = server.port();
    server.stop();
    auto refused = HttpRequest::get("http://127.0.0.1:" + std::to_string(closedPort) + "/time", 2.0);
    const auto& failed = pollUntilDone(*refused);
    EXPECT_FALSE(failed.succeeded());
    EXPECT_FALSE(failed.error.empty());
}

TEST_F(HttpRequestTest, TheBlockingFormGivesTheSameAnswer) {
    platform::HttpResponse response = HttpRequest::getBlocking(server.url("/time"), 5.0);
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, "1750000000.25");
    EXPECT_FALSE(HttpRequest::getBlocking("not a url at all", 1.0).succeeded());
}
