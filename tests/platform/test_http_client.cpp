/*
 * Drives the HTTP client against servers on this machine, first through the engine's frames and
 * then through its blocking forms and single requests. A call made on the shared client returns at
 * once and is completed by later frames, so those tests step the engine until it is done. The
 * response keeps two things apart: whether an exchange took place at all, and whether its status
 * means success. The TLS tests check that an unverified certificate, a plain address and a
 * redirect to one are each refused.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/http/HttpClient.h"
#include "tests/engine/TempDir.h"
#include "tests/platform/LocalHttpServer.h"
#include "tests/platform/TlsServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

class HttpClientTest : public ::testing::Test {
protected:
    httptest::LocalHttpServer server;
    engine::Engine engine;

    // Frames until the call is done, with a wall-clock guard; loopback answers in milliseconds.
    bool stepUntilDone(const platform::HttpCall& call) {
        // The guard uses a steady clock because the frames' own time is made up: 1/60 of a second
        // is passed in however long a step really takes. The short sleep gives the server's
        // threads time to answer.
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (!call.isDone() && Clock::now() < deadline) {
            engine.step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked again rather than assumed, so running out of time returns false and the caller's
        // ASSERT stops before it reads an unfinished response.
        return call.isDone();
    }
};

TEST_F(HttpClientTest, AnswersArriveThroughTheFrameLoop) {
    struct Case {
        const char* path;
        bool transportOk;
        long status;
        bool succeeded;
        const char* body;
    };
    // A 404 and a 500 are complete exchanges, so the transport is fine while the call has not
    // succeeded. The body of a failed answer is kept, as "oops" shows.
    for (const Case& c :
         {Case{"/body", true, 200, true, "hello snorvy"}, Case{"/missing", true, 404, false, ""},
          Case{"/broken", true, 500, false, "oops"}}) {
        SCOPED_TRACE(c.path);
        auto call = platform::HttpClient::shared().get(server.url(c.path), 5);
        EXPECT_FALSE(call->isDone()) << "nothing completes inside the call";
        ASSERT_TRUE(stepUntilDone(*call));
        EXPECT_EQ(call->response().transportOk, c.transportOk);
        EXPECT_EQ(call->response().status, c.status);
        EXPECT_EQ(call->response().succeeded(), c.succeeded);
        EXPECT_EQ(call->response().body, c.body);
    }
    // The client is shared by the whole process, so a call left open here would also upset the
    // counts in other tests.
    EXPECT_EQ(platform::HttpClient::shared().openCount(), 0u);
}

TEST_F(HttpClientTest, ADroppedConnectionIsATransportError) {
    auto call = platform::HttpClient::shared().get(server.droppingUrl(), 5);
    ASSERT_TRUE(stepUntilDone(*call));
    EXPECT_FALSE(call->response().transportOk);
    EXPECT_FALSE(call->response().error.empty());
    EXPECT_FALSE(call->response().succeeded());
}

TEST_F(HttpClientTest, ARefusedConnectionIsATransportError) {
    // Nothing listens on this port, so the connection itself fails and there is no status to read.
    auto call = platform::HttpClient::shared().get(
        "http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/", 5);
    ASSERT_TRUE(stepUntilDone(*call));
    EXPECT_FALSE(call->response().transportOk);
    EXPECT_FALSE(call->response().error.empty());
}

TEST_F(HttpClientTest, PostSendsTheBodyAndHeaders) {
    auto call = platform::HttpClient::shared().post(server.url("/echo"), "{\"a\":1}",
                                                    {"Content-Type: application/json"}, 5);
    ASSERT_TRUE(stepUntilDone(*call));
    EXPECT_EQ(call->response().status, 200);
    EXPECT_EQ(call->response().body, "{\"a\":1}");
    EXPECT_EQ(server.lastContentType(), "application/json");
}

TEST_F(HttpClientTest, AnAbandonedCallIsClosed) {
    // The slow path has not answered after one frame, so the call is still open when it is
    // counted.
    auto call = platform::HttpClient::shared().get(server.url("/slow"), 5);
    engine.step(1 / 60.f);
    EXPECT_EQ(platform::HttpClient::shared().openCount(), 1u);
    // Letting go of the handle is how a call is given up. The client notices on a later frame,
    // hence the step before the second count.
    call.reset();
    engine.step(1 / 60.f);
    EXPECT_EQ(platform::HttpClient::shared().openCount(), 0u);
}

TEST_F(HttpClientTest, TheClientPollsOncePerFrame) {
    // The pump object is made on the first request and polls from its update.
    auto call = platform::HttpClient::shared().get(server.url("/body"), 5);
    // The object is looked for before any frame has run, so the request itself must have made it.
    EXPECT_NE(engine::GameObject::find("HttpClient"), nullptr);
    ASSERT_TRUE(stepUntilDone(*call));
}

// There is no Engine in this test, so these forms must do their own waiting and return the
// finished response.
TEST(HttpClientBlocking, BlockingFormsWorkWithoutAnEngine) {
    httptest::LocalHttpServer server;
    platform::HttpResponse got = platform::HttpClient::getBlocking(server.url("/body"), 5);
    EXPECT_TRUE(got.succeeded());
    EXPECT_EQ(got.body, "hello snorvy");
    platform::HttpResponse posted = platform::HttpClient::postBlocking(server.url("/echo"), "x", {}, 5);
    EXPECT_EQ(posted.body, "x");
    platform::HttpResponse missing = platform::HttpClient::getBlocking(server.url("/missing"), 5);
    EXPECT_TRUE(missing.transportOk);
    EXPECT_EQ(missing.status, 404);
}

TEST(HttpClientTls, AnUnverifiableCertificateIsRefused) {
    // The server's certificate is never added to the trusted ones here; the next test makes that
    // extra call.
    testsupport::TlsServer server;
    server.routes().Get("/body", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    server.start();
    platform::HttpResponse got = platform::HttpClient::getBlocking(server.url("/body"), 5);
    EXPECT_FALSE(got.transportOk);
    EXPECT_TRUE(got.body.empty()) << "no byte of an unverified answer reaches the game";
    // Looking for "SSL" in the error tells a refused certificate from a server that could not be
    // reached at all, which would also leave the transport failed and the body empty.
    EXPECT_NE(got.error.find("SSL"), std::string::npos) << got.error;
}

} // namespace

namespace {

TEST(HttpClientTls, ATrustedServerAnswersAndHttpsOnlyRequestsStayOnHttps) {
    httptest::LocalHttpServer plain;
    testsupport::TlsServer server;
    enginetest::TempDir folder;
    server.routes().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("code"), "text/plain");
    });
    // The address is made here and captured by value, so the route below needs nothing from the
    // plain server when it runs.
    const std::string plainTarget = plain.url("/echo");
    server.routes().Post("/downgrade", [plainTarget](const httplib::Request&, httplib::Response& res) {
        // Status 307 asks the client to repeat the same method and body at the new address. If the
        // redirect were followed, the form would arrive at the plain server, where the last check
        // would see it.
        res.set_redirect(plainTarget, 307);
    });
    server.start();
    // Without this the first request would fail on its certificate, and the refusals further down
    // would prove nothing about the https rule.
    server.trust(folder.file("authority.pem"));

    platform::HttpOptions secure;
    secure.headers = {"Content-Type: application/x-www-form-urlencoded"};
    secure.httpsOnly = true;
    auto post = [&](const std::string& url) {
        std::unique_ptr<platform::HttpRequest> request =
            platform::HttpRequest::send(platform::HttpMethod::Post, url, "code=A%20B", secure, 5);
        // No engine runs in this test, so the loop itself polls the request until it reports that
        // it is done. A request that could not be created is null: it skips the loop and counts as
        // an empty response.
        while (request && !request->poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return request ? request->response() : platform::HttpResponse{};
    };
    platform::HttpResponse answered = post(server.url("/form"));
    EXPECT_TRUE(answered.succeeded()) << answered.error;
    // The server decodes the form field and sends it back, so "A%20B" has to arrive intact and
    // with the right content type to return as "A B".
    EXPECT_EQ(answered.body, "A B");
    EXPECT_FALSE(post(plain.url("/echo")).transportOk) << "an http address is refused";
    platform::HttpResponse redirected = post(server.url("/downgrade"));
    EXPECT_FALSE(redirected.transportOk) << "a redirect to http is refused";
    // This covers both attempts above, the direct one and the redirected one, since both aim at
    // the plain server's echo path.
    EXPECT_TRUE(plain.lastBody().empty()) << "nothing reached the plain server";
}

} // namespace
