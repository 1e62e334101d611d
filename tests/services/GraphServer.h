/*
 * Runs a local HTTP server whose routes first record the request and then answer from fields that
 * the test can script. Handlers run on the server's threads while the test runs on its own, so the
 * recorded lists and the scripted replies are shared under mutex_, and the flood switch is an
 * atomic. A test scripts the replies, gives url() to the code it tries, and afterwards reads
 * requests(), count() or posted(), which work on copies taken under the lock.
 */
#pragma once
// A Graph-like social network server on 127.0.0.1 for the social tests:
//   POST /login                 a token for the player "1001" with the grants asked for (or the
//                               scripted answer), "permissions=a,b" in the form
//   GET  /<app>/scores          the scripted rows, as {"data": [...]}
//   POST /<user>/scores?score=N records N; {"success": true}
//   GET  /<user>/picture        a small PNG
// Every request is recorded with its path and Authorization header. Replies can be scripted to
// fail.

#include "tests/platform/FloodRoutes.h"
#include "tests/platform/HttpServer.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace socialtest {

inline constexpr const char* kToken = "sekrit-token-4f7a";
inline constexpr const char* kPlayerId = "1001";

// One request as the server received it. The authorization text is empty when the request had no
// such header.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string authorization;
    std::string body;
};

class GraphServer {
public:
    explicit GraphServer(std::string pictureBytes = {}) : picture_(std::move(pictureBytes)) {
        auto& routes = server_.routes();
        // Each connection carries one request and is then closed, so an idle client does not hold
        // a server thread.
        routes.set_keep_alive_max_count(1);
        routes.Post("/login", [this](const httplib::Request& req, httplib::Response& res) {
            // record() locks mutex_ itself, so it has to finish before the lock below is taken; a
            // std::mutex locked twice by one thread would deadlock.
            record(req);
            if (flood_) return flooding_(req, res);
            std::lock_guard<std::mutex> lock(mutex_);
            // A scripted reply replaces the whole answer, so the grants asked for and
            // refusePublish then play no part.
            if (!loginReply.empty()) {
                res.set_content(loginReply, "application/json");
                return;
            }
            nlohmann::json reply{{"access_token", kToken}, {"user_id", kPlayerId}};
            std::vector<std::string> grants = alwaysGranted;
            const std::string asked = req.get_param_value("permissions");
            // Splits the list at its commas. For "a,b" the first pass finds the comma at 1, takes
            // "a" and moves start to 2; the second finds no comma, takes "b" and leaves the loop.
            // An empty list is entered once and gives an empty piece, which is skipped below.
            for (size_t start = 0; start <= asked.size();) {
                const size_t comma = asked.find(',', start);
                const std::string one = asked.substr(start, comma - start);
                // With refusePublish set, asking for "email,publish_actions" grants just "email";
                // the log-in itself still succeeds.
                if (!one.empty() && (refusePublish ? one != "publish_actions" : true)) grants.push_back(one);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            reply["permissions"] = grants;
            res.set_content(reply.dump(), "application/json");
        });
        routes.Get(R"(/([^/]+)/scores)", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            if (flood_) return flooding_(req, res);
            std::lock_guard<std::mutex> lock(mutex_);
            res.status = scoresStatus;
            res.set_content(scoresReply, "application/json");
        });
        // This route does not look at the flood switch, so posting a score is answered normally
        // during a flood.
        routes.Post(R"(/([^/]+)/scores)", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::lock_guard<std::mutex> lock(mutex_);
            // A missing or non-numeric score makes stoi throw before anything is added to posted_,
            // though the request has already been recorded.
            posted_.push_back(std::stoi(req.get_param_value("score")));
            res.set_content(postReply, "application/json");
        });
        routes.Get(R"(/([^/]+)/picture)", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            if (flood_) return flooding_(req, res);
            // No lock is needed here, because picture_ is set in the constructor and not changed
            // afterwards.
            res.set_content(picture_, "image/png");
        });
        // Started last, so that no request can arrive before its route exists.
        server_.start();
    }

    std::string url() const { return server_.url(""); }

    // Rows of {"score", "user": {"id", "name"}}.
    void setScores(const nlohmann::json& rows) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces the body only. After setScoresReply(500, "x") the status stays 500 until
        // setScoresReply is called again.
        scoresReply = nlohmann::json{{"data", rows}}.dump();
    }
    void setScoresReply(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        scoresStatus = status;
        scoresReply = std::move(body);
    }
    void setLoginReply(std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        loginReply = std::move(body);
    }
    // Every log-in, score and picture reply becomes a JSON text without end.
    void setFlood(bool flood) { flood_ = flood; }
    void setRefusePublish(bool refuse) {
        std::lock_guard<std::mutex> lock(mutex_);
        refusePublish = refuse;
    }

    std::vector<SeenRequest> requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    // Matches the method exactly but the path by any part of it, so "/scores" counts the requests
    // for every player and app.
    int count(const std::string& method, const std::string& pathPart) {
        int n = 0;
        for (const SeenRequest& r : requests())
            if (r.method == method && r.path.find(pathPart) != std::string::npos) ++n;
        return n;
    }
    std::vector<int> posted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return posted_;
    }

    static nlohmann::json row(int score, const std::string& id, const std::string& name) {
        return {{"score", score}, {"user", {{"id", id}, {"name", name}}}};
    }

private:
    void record(const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({req.method, req.path, req.get_header_value("Authorization"), req.body});
    }

    std::atomic<bool> flood_{false};
    httplib::Server::Handler flooding_ =
        testsupport::floodReply(R"({"data": [{"user": {"name": ")", testsupport::fillerOf('n'));
    testsupport::HttpServer server_;
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::vector<int> posted_;
    std::string picture_;
    std::string loginReply;
    std::string scoresReply = R"({"data": []})";
    int scoresStatus = 200;
    std::string postReply = R"({"success": true})";
    std::vector<std::string> alwaysGranted;
    bool refusePublish = false;
};

} // namespace socialtest
