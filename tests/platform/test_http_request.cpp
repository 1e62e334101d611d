/*
 * Runs HttpRequest against a local server, in both the polled and the blocking form, and checks
 * the URL encoders without a network. The polled tests start a request, drive it through a bounded
 * loop and then read the response it holds. A finished transfer and a successful one are kept
 * apart: an error status completes the transfer but doesn't succeed. Routes are registered before
 * the server starts, and their handlers share nothing with a test except where a mutex guards it.
 */
#include "platform/net/HttpRequest.h"
#include "platform/net/UrlEncoding.h"
#include "tests/platform/HttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

using platform::HttpRequest;
using testsupport::HttpServer;

namespace {

// Polls as a frame loop would, with a short pause per frame, up to a bound.
const platform::HttpResponse& pollUntilDone(HttpRequest& request) {
    // Gives up after 2000 pauses of 2 ms, at least 4 s, and returns the response even then, so
    // callers must check its state. They hold the result by reference, so the request has to
    // outlive it.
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
            // Longer than the 0.1 s the failure test allows, so that request times out before any
            // reply.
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
    // Checked before any poll, so completion is seen to come from the polling and not from get
    // itself.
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
    // A 404 is a complete reply: the transport worked, and only succeeded() turns the status into
    // a failure.
    EXPECT_TRUE(response.transportOk);
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.succeeded());
}

TEST_F(HttpRequestTest, TransportFailuresCarryTheirReason) {
    auto slow = HttpRequest::get(server.url("/slow"), 0.1);
    const auto& late = pollUntilDone(*slow);
    EXPECT_FALSE(late.transportOk);
    EXPECT_FALSE(late.error.empty());

    // The port is read while the server still runs. Once it stops, nothing listens there and the
    // connection fails.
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

TEST_F(HttpRequestTest, ABodyPastItsCapFailsAndKeepsNothing) {
    // "1750000000.25" is 13 bytes: a cap of 13 takes it, 12 refuses it.
    platform::HttpOptions options;
    options.maxBodyBytes = 13;
    EXPECT_EQ(HttpRequest::getBlocking(server.url("/time"), 5.0, options).body, "1750000000.25");
    options.maxBodyBytes = 12;
    platform::HttpResponse refused = HttpRequest::getBlocking(server.url("/time"), 5.0, options);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_TRUE(refused.body.empty());
    EXPECT_EQ(refused.error, "the reply is larger than 12 bytes");
}

TEST(HttpMethods, EveryMethodCarriesItsBodyAndHeaders) {
    HttpServer server;
    std::mutex mutex;
    std::vector<std::string> seen;
    const auto record = [&](const httplib::Request& req, httplib::Response& res) {
        // Handlers run on the server's threads, so the list is locked while it grows. The entry is
        // added before the reply is filled in, so a client holding its reply knows its entry is
        // there.
        std::lock_guard<std::mutex> lock(mutex);
        // An absent header reads as an empty string but keeps its separating space, which matters
        // for the fifth entry below.
        seen.push_back(req.method + " " + req.get_header_value("Content-Type") + " " +
                       req.get_header_value("X-Snorvy") + " [" + req.body + "]");
        res.set_content("{}", "application/json");
    };
    server.routes().Get("/thing", record);
    server.routes().Post("/thing", record);
    server.routes().Put("/thing", record);
    server.routes().Delete("/thing", record);
    server.start();
    using platform::HttpMethod;
    const std::vector<std::string> headers{"Content-Type: application/json", "X-Snorvy: 7"};
    // Each request finishes before the next starts, so the entries in seen follow the order of
    // this list.
    for (HttpMethod method : {HttpMethod::Get, HttpMethod::Post, HttpMethod::Put, HttpMethod::Delete}) {
        auto request = HttpRequest::send(method, server.url("/thing"), "{\"a\":1}", headers, 5.0);
        ASSERT_TRUE(request);
        EXPECT_TRUE(pollUntilDone(*request).succeeded());
    }
    const platform::HttpResponse large =
        HttpRequest::sendBlocking(HttpMethod::Put, server.url("/thing"), std::string(70000, 'x'),
                                  {"Content-Type: application/octet-stream"}, 5.0);
    EXPECT_TRUE(large.succeeded()) << "a large body goes out without waiting for a 100 Continue: "
                                   << large.status << " " << large.error;
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], "GET application/json 7 []") << "a GET sends no body";
    EXPECT_EQ(seen[1], "POST application/json 7 [{\"a\":1}]");
    EXPECT_EQ(seen[2], "PUT application/json 7 [{\"a\":1}]");
    EXPECT_EQ(seen[3], "DELETE application/json 7 [{\"a\":1}]");
    // No X-Snorvy header was sent, hence the two spaces. The frame is 32 characters, so the entry
    // is 70032 long, which shows the whole body arrived.
    EXPECT_EQ(seen[4].size(), std::string("PUT application/octet-stream  []").size() + 70000);
}

// Encoding works on bytes: é is two bytes in UTF-8 and becomes %C3%A9, and a space becomes %20,
// not a plus.
TEST(UrlEncoding, KeepsOnlyUnreservedBytes) {
    EXPECT_EQ(platform::percentEncode("Quest Names é/1?a=b&c~_.-"),
              "Quest%20Names%20%C3%A9%2F1%3Fa%3Db%26c~_.-");
    // Names are encoded as well as values. A literal plus must become %2B, or a form decoder would
    // read it as a space.
    EXPECT_EQ(platform::formEncode({{"grant_type", "urn:ietf:params"}, {"a b", "x+y"}}),
              "grant_type=urn%3Aietf%3Aparams&a%20b=x%2By");
}
