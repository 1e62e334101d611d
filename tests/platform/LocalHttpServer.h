#pragma once
// The endpoints the HTTP client's users are tested against, on 127.0.0.1:
//   /body    200 with "hello snorvy"
//   /missing 404
//   /broken  500
//   /slow    answers only when released (or after 3 s), for time-outs
//   /echo    POST: answers with the body it received and records its Content-Type
// and a second port that accepts connections and closes them without answering.

#include "tests/platform/HttpServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace httptest {

class LocalHttpServer {
public:
    LocalHttpServer() {
        auto& routes = server_.routes();
        // One request per connection: no kept-alive connection holds the server's shutdown.
        routes.set_keep_alive_max_count(1);
        routes.Get("/body", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello snorvy", "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(3), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        routes.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                lastContentType_ = req.get_header_value("Content-Type");
                lastBody_ = req.body;
            }
            res.set_content(req.body, "text/plain");
        });
        server_.start();
        startDropper();
    }

    ~LocalHttpServer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        stopDropper();
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const { return server_.url(path); }
    // Connections here are accepted and closed at once.
    std::string droppingUrl() const { return "http://127.0.0.1:" + std::to_string(dropPort_) + "/drop"; }

    std::string lastContentType() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastContentType_;
    }
    std::string lastBody() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastBody_;
    }

private:
    void startDropper() {
        dropSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(dropSocket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(dropSocket_, 8);
        socklen_t length = sizeof address;
        ::getsockname(dropSocket_, reinterpret_cast<sockaddr*>(&address), &length);
        dropPort_ = ntohs(address.sin_port);
        dropper_ = std::thread([this] {
            while (!stopDropping_) {
                const int client = ::accept(dropSocket_, nullptr, nullptr);
                if (client < 0) return;
                char buffer[512];
                (void)::recv(client, buffer, sizeof buffer, 0); // let the request arrive, then hang up
                ::close(client);
            }
        });
    }

    void stopDropper() {
        stopDropping_ = true;
        ::shutdown(dropSocket_, SHUT_RDWR);
        ::close(dropSocket_);
        if (dropper_.joinable()) dropper_.join();
    }

    testsupport::HttpServer server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::string lastContentType_;
    std::string lastBody_;

    int dropSocket_ = -1;
    int dropPort_ = 0;
    std::atomic<bool> stopDropping_{false};
    std::thread dropper_;
};

// A port nothing listens on (bound then closed), for refused connections.
inline int closedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

} // namespace httptest
