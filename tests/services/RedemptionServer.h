#pragma once
// The support back end on 127.0.0.1 over https, its certificate trusted by the HTTP client while
// it lives: POST /prod/redeem records the form and answers the scripted replies one request at a
// time (the last one repeats); hold() keeps the answers back until release().

#include "tests/engine/TempDir.h"
#include "tests/platform/FloodRoutes.h"
#include "tests/platform/TlsServer.h"

#include <condition_variable>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace supporttest {

inline std::string floodItems() {
    std::string items;
    while (items.size() < 60000)
        items += R"({"items": [{"itemID": "hat", "itemType": "catalogue", "itemArgs": []}]},)";
    return items;
}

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
            if (flood_) return flooding_(req, res);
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
    // Every answer becomes a reply without end.
    void flood() {
        std::lock_guard<std::mutex> lock(mutex_);
        flood_ = true;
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
    bool flood_ = false;
    httplib::Server::Handler flooding_ =
        testsupport::floodReply(R"({"message": "success", "data": [)", supporttest::floodItems());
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

} // namespace supporttest
