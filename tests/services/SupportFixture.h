#pragma once
// Support codes against a redemption server on 127.0.0.1 over https (its certificate trusted for
// the test): the services scene, a code redeemer pointed at the server through its setting, and
// the server's replies scripted one request at a time.

#include "services/support/CodeRedeemController.h"
#include "tests/engine/TempDir.h"
#include "tests/platform/TlsServer.h"
#include "tests/services/ServicesFixture.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace supporttest {

struct Redemption {
    std::string supportid, gamestate, gameid, contentType;
};

class RedemptionServer {
public:
    RedemptionServer() {
        server_.routes().Post("/prod/redeem", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            seen_.push_back({req.get_param_value("supportid"), req.get_param_value("gamestate"),
                             req.get_param_value("gameid"), req.get_header_value("Content-Type")});
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return !holding_; });
            std::string body = replies_.empty() ? last_ : replies_.front();
            if (!replies_.empty()) {
                last_ = replies_.front();
                replies_.pop_front();
            }
            res.set_content(body, "application/json");
        });
        server_.start();
        server_.trust(folder_.file("authority.pem"));
    }
    ~RedemptionServer() {
        release();
        server_.stop();
    }

    std::string url() const { return server_.url("/prod/redeem"); }
    // The replies of the next requests, in order; the last one repeats.
    void reply(std::initializer_list<std::string> bodies) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_.assign(bodies.begin(), bodies.end());
    }
    void hold() {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_ = true;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }
    std::vector<Redemption> seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    enginetest::TempDir folder_;
    testsupport::TlsServer server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::deque<std::string> replies_;
    std::string last_ = R"({"message": "not found"})";
    std::vector<Redemption> seen_;
};

inline std::string success(const std::string& itemsJson, int adfree = 0) {
    return R"({"message": "success", "data": [{"items": )" + itemsJson + R"(, "currency": 0, "adfree": )" +
           std::to_string(adfree) + "}]}";
}
inline std::string item(const std::string& id) {
    return R"({"itemID": ")" + id + R"(", "itemType": "catalogue", "itemArgs": []})";
}

class SupportTest : public servicestest::ServicesTest {
protected:
    SupportTest() {
        EnvironmentController::addEnvironmentValueForKey(server.url(), CodeRedeemController::supportUrlKey);
        redeemer = engine::GameObject::create("CodeRedeemController")->addComponent<CodeRedeemController>();
        step();
    }

    // Redeems the code and runs frames (tapping award panels away) until a status arrives.
    std::optional<SupportCodeStatus> redeem(const std::string& code, int maxFrames = 2400) {
        std::optional<SupportCodeStatus> status;
        redeemer->redeemCustomerSupportCode(code, [&status](SupportCodeStatus s) { status = s; });
        waitFor(status, maxFrames);
        redeemer->completionAction = nullptr;
        return status;
    }
    void waitFor(const std::optional<SupportCodeStatus>& status, int maxFrames) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < maxFrames && !status && std::chrono::steady_clock::now() < until; ++i) {
            tapAwards(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    RedemptionServer server;
    CodeRedeemController* redeemer = nullptr;
};

} // namespace supporttest
