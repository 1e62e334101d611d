#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/http/HttpClient.h"
#include "tests/platform/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

class HttpClientTest : public ::testing::Test {
protected:
    httptest::LocalHttpServer server;
    engine::Engine engine;

    // Frames until the call is done, with a wall-clock guard; loopback answers in milliseconds.
    bool stepUntilDone(const platform::HttpCall& call) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (!call.isDone() && Clock::now() < deadline) {
            engine.step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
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
    auto call = platform::HttpClient::shared().get(server.url("/slow"), 5);
    engine.step(1 / 60.f);
    EXPECT_EQ(platform::HttpClient::shared().openCount(), 1u);
    call.reset();
    engine.step(1 / 60.f);
    EXPECT_EQ(platform::HttpClient::shared().openCount(), 0u);
}

TEST_F(HttpClientTest, TheClientPollsOncePerFrame) {
    // The pump object is made on the first request and polls from its update.
    auto call = platform::HttpClient::shared().get(server.url("/body"), 5);
    EXPECT_NE(engine::GameObject::find("HttpClient"), nullptr);
    ASSERT_TRUE(stepUntilDone(*call));
}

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

// An https server on 127.0.0.1 with a certificate nobody vouches for.
class SelfSignedServer {
public:
    SelfSignedServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert_, name);
        X509_sign(cert_, key_, EVP_sha256());
        server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
        server_->Get("/body", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secret", "text/plain");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SelfSignedServer() {
        server_->stop();
        thread_.join();
        server_.reset();
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/body"; }

private:
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

TEST(HttpClientTls, AnUnverifiableCertificateIsRefused) {
    SelfSignedServer server;
    platform::HttpResponse got = platform::HttpClient::getBlocking(server.url(), 5);
    EXPECT_FALSE(got.transportOk);
    EXPECT_TRUE(got.body.empty()) << "no byte of an unverified answer reaches the game";
    EXPECT_NE(got.error.find("SSL"), std::string::npos) << got.error;
}

} // namespace
