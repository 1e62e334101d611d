// What a server can't make the HTTP client do: take memory or time without bound, talk any
// protocol but http and https, or hold up a program that is stopping.

#include "platform/net/HttpRequest.h"
#include "tests/engine/ThreadCpuTime.h"
#include "tests/platform/FloodRoutes.h"
#include "tests/platform/HttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using platform::HttpOptions;
using platform::HttpRequest;
using Clock = std::chrono::steady_clock;

namespace {

// Wall-clock seconds on a steady clock, so a change of the system time during a test can't bend a
// bound.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A loopback listener that only notes whether anyone connected: where a dict or gopher request
// would have gone.
class Listener {
public:
    // The address leaves sin_port at zero, so the kernel picks a free port and getsockname reads
    // it back. O_NONBLOCK lets a later accept return at once when nobody is waiting.
    Listener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 4);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::fcntl(socket_, F_SETFL, O_NONBLOCK);
    }
    ~Listener() { ::close(socket_); }
    int port() const { return port_; }
    // The kernel completes connections into the backlog without an accept, so one made earlier is
    // still found here. Each true answer takes one connection off the queue.
    bool anyoneConnected() {
        const int client = ::accept(socket_, nullptr, nullptr);
        if (client < 0) return false;
        ::close(client);
        return true;
    }

private:
    int socket_ = -1;
    int port_ = 0;
};

class HttpLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.routes().Get("/flood", testsupport::floodReply("{\"a\":\"", testsupport::fillerOf('x')));
        server.routes().Get("/trickle", testsupport::trickleReply(std::chrono::milliseconds(20), 400));
        // The port is read when the route is served. The redirect aims at this fixture's own
        // listener, so following it would leave a connection behind.
        server.routes().Get("/to-dict", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("dict://127.0.0.1:" + std::to_string(listener.port()) + "/d:word");
        });
        server.start();
    }
    // abortAll is static, so the stop set by the last test below would outlive its fixture and
    // refuse the requests of later tests in the same process.
    void TearDown() override { HttpRequest::abortAll(false); }

    // Declared before the server and so destroyed after it, because the /to-dict route reads the
    // listener.
    Listener listener;
    testsupport::HttpServer server;
};

} // namespace

TEST_F(HttpLimitsTest, AnEndlessReplyEndsAtItsLimitWithoutStallingAFrameOrTakingMemory) {
    // The baseline is current memory and the peak is reset after it, so the difference at the end
    // measures this transfer and not earlier tests.
    const long before = testsupport::currentMemoryMegabytes();
    testsupport::resetPeakMemory();
    HttpOptions options;
    // 8 << 20 is 8388608, the number the error text must name.
    options.maxBodyBytes = 8u << 20;
    auto request = HttpRequest::get(server.url("/flood"), 20.0, options);
    ASSERT_TRUE(request);
    double longestPoll = 0;
    const auto started = Clock::now();
    // 20000 frames of at least 1 ms bound the loop near 20 s or more, so a request that never
    // finishes fails the assertion below instead of hanging.
    for (int frame = 0; frame < 20000 && !request->isDone(); ++frame) {
        // CPU time of this thread, not wall time: being descheduled on a busy machine doesn't
        // count as a slow poll.
        const double pollStart = enginetest::threadCpuSeconds();
        request->poll();
        longestPoll = std::max(longestPoll, enginetest::threadCpuSeconds() - pollStart);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->isDone());
    // Half the 20 s timeout, so a transfer that ended by timing out would fail here too.
    EXPECT_LT(secondsSince(started), 10.0);
    EXPECT_EQ(request->response().error, "the reply is larger than 8388608 bytes");
    EXPECT_TRUE(request->response().body.empty());
    EXPECT_LT(longestPoll, 0.1);
    RecordProperty("longest_frame_ms", static_cast<int>(longestPoll * 1000));
    EXPECT_LT(testsupport::peakMemoryMegabytes() - before, 150);
    RecordProperty("memory_growth_mb", static_cast<int>(testsupport::peakMemoryMegabytes() - before));

    // A request that names no limit has one all the same.
    platform::HttpResponse unnamed = HttpRequest::getBlocking(server.url("/flood"), 20.0);
    EXPECT_EQ(unnamed.error,
              "the reply is larger than " + std::to_string(HttpOptions::kDefaultMaxBodyBytes) + " bytes");
}

TEST_F(HttpLimitsTest, TheTimeoutCoversTheWholeTransferOfATricklingReply) {
    const auto started = Clock::now();
    // Bytes keep arriving, so a timeout that measured only idle time would not fire at 0.5 s.
    platform::HttpResponse response = HttpRequest::getBlocking(server.url("/trickle"), 0.5);
    EXPECT_FALSE(response.transportOk);
    // Leaves out the first letter to match both "Timeout" and "timeout".
    EXPECT_NE(response.error.find("imeout"), std::string::npos) << response.error;
    EXPECT_LT(secondsSince(started), 2.0);
}

TEST_F(HttpLimitsTest, OnlyHttpAndHttpsAreFetchedRedirectsIncluded) {
    const std::string port = std::to_string(listener.port());
    struct Case {
        std::string url;
        bool httpsOnly;
        std::string error;
    };
    // The upper-case GOPHER is reported in lower case, and plain http is refused only when the
    // case sets httpsOnly.
    const std::vector<Case> cases = {
        {"dict://127.0.0.1:" + port + "/d:word", false,
         "refused a dict:// address; only http and https addresses are fetched"},
        {"GOPHER://127.0.0.1:" + port + "/1", false,
         "refused a gopher:// address; only http and https addresses are fetched"},
        {"file:///etc/passwd", false, "refused a file:// address; only http and https addresses are fetched"},
        {"127.0.0.1:" + port + "/", false,
         "the address names no scheme; only http and https addresses are fetched"},
        {"http://127.0.0.1:" + port + "/", true,
         "refused a http:// address; only https addresses are fetched"},
    };
    for (const Case& c : cases) {
        platform::HttpResponse response = HttpRequest::getBlocking(c.url, 2.0, {{}, c.httpsOnly, 0});
        EXPECT_FALSE(response.transportOk) << c.url;
        EXPECT_EQ(response.error, c.error) << c.url;
    }
    platform::HttpResponse redirected = HttpRequest::getBlocking(server.url("/to-dict"), 2.0);
    EXPECT_FALSE(redirected.transportOk);
    // One check covers the redirect and the refused addresses above that name this port, since a
    // connection from any of them would still be queued.
    EXPECT_FALSE(listener.anyoneConnected()) << "a request or its redirect reached the dict listener";
}

TEST_F(HttpLimitsTest, AStopEndsABlockingTransferAtOnceAndRefusesNewOnes) {
    platform::HttpResponse response;
    const auto started = Clock::now();
    std::thread worker([&] { response = HttpRequest::getBlocking(server.url("/trickle"), 30.0); });
    // Gives the worker time to be inside the transfer. A stop that came first would give the
    // shorter "the program is stopping" refusal checked at the end.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    HttpRequest::abortAll(true);
    // The join also makes the worker's write to response visible before it is read here.
    worker.join();
    EXPECT_LT(secondsSince(started), 1.0);
    EXPECT_EQ(response.error, "the transfer was stopped: the program is stopping");
    EXPECT_EQ(HttpRequest::getBlocking(server.url("/flood"), 2.0).error, "the program is stopping");
}
