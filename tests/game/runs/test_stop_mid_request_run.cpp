// The game binary asked to stop (SIGTERM) while its requests hang on servers that trickle a
// reply without end or flood one: it ends within a second or two, as when idle.

#include "tests/platform/FloodRoutes.h"
#include "tests/platform/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this; it is handed to posix_spawn so the game inherits
// the test's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// mkdtemp writes the unique name over the X's in place, hence the writable string. An empty result
// means the folder could not be made.
std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snorvy-stop-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

TEST(StopMidRequestRun, SigtermEndsTheGameWithinTwoSecondsWhateverItsRequestsAreDoing) {
    const std::string documents = freshFolder();
    ASSERT_FALSE(documents.empty());
    testsupport::HttpServer server;
    // Atomic because the server's handlers count on its own threads while the test polls. Each
    // handler counts before it replies, so a count above 0 means that request has arrived.
    std::atomic<int> probes{0}, times{0}, groups{0};
    const auto trickle = testsupport::trickleReply(std::chrono::milliseconds(50), 1200);
    server.routes().Get("/probe", [&](const httplib::Request& req, httplib::Response& res) {
        ++probes;
        trickle(req, res);
    });
    server.routes().Get("/time", [&](const httplib::Request& req, httplib::Response& res) {
        ++times;
        trickle(req, res);
    });
    const auto flood = testsupport::floodReply(R"({"testGroupDataList":[)", testsupport::fillerOf(' '));
    server.routes().Get("/groups", [&](const httplib::Request& req, httplib::Response& res) {
        ++groups;
        flood(req, res);
    });
    // Started before the arguments are built, since they carry its addresses.
    server.start();

    // No shell splits these, so a key with spaces is one argument and needs no quotes.
    const std::vector<std::string> args = {SNORVY_BINARY,
                                           "--headless",
                                           "--log-level",
                                           "none",
                                           "--documents-dir",
                                           documents,
                                           "-internet probe url",
                                           server.url("/probe"),
                                           "-CloudTimeHTTPFallbackEndpoint",
                                           server.url("/time"),
                                           "-GroupConfigURL",
                                           server.url("/groups"),
                                           "-CloudTimeNTPServer1",
                                           "127.0.0.1:9",
                                           "-CloudTimeNTPServer2",
                                           "127.0.0.1:9",
                                           "-CloudTimeNTPServer3",
                                           "127.0.0.1:9"};
    // These pointers borrow from args, which must stay alive and unchanged until the spawn. The
    // cast only suits the C signature; posix_spawn does not write to the strings.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // The argument list ends at a null pointer, not at a count.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawn returns the error number itself, with 0 for success, and takes argv[0] as a path
    // without searching PATH.
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Every request under way: the probe and the time fallback trickling, the groups flooding.
    const auto askedUntil = Clock::now() + std::chrono::seconds(30);
    // Gives up after 30 s, so a request that never comes fails its own check below instead of
    // hanging the test.
    while ((probes == 0 || times == 0 || groups == 0) && Clock::now() < askedUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(probes, 0);
    EXPECT_GT(times, 0);
    EXPECT_GT(groups, 0);
    // Lets the replies run on for a moment, so the signal falls in the middle of them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto stopped = Clock::now();
    ::kill(child, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    // With WNOHANG, waitpid gives 0 while the game runs and its pid once it has ended, which also
    // reaps it. An error gives -1 and ends the loop too.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           Clock::now() - stopped < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double seconds = std::chrono::duration<double>(Clock::now() - stopped).count();
    // SIGKILL cannot be caught, so the blocking wait returns and no process is left behind. ended
    // stays 0, so the assertion below still fails.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ASSERT_EQ(ended, child) << "still running 10 s after SIGTERM";
    EXPECT_LT(seconds, 2.0);
    RecordProperty("exit_ms", static_cast<int>(seconds * 1000));
    // A game that simply died of the signal would fail here: it has to handle SIGTERM and exit by
    // itself with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::filesystem::remove_all(documents);
}

} // namespace
