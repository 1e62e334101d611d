// A process that saves changing state in a loop is killed with SIGKILL at random moments, many
// times over the same folder. After every kill the next boot must load a state at least as new as
// the last save that completed, whole, and never an empty store once a save existed.
#include "state/save/PersistentStorage.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

class SaveReliabilityTest : public statetest::StateTest {
protected:
    // Runs the child until it has completed a save and begun `saves` more, waits a random moment
    // within the last of them, then kills it. Returns the highest counter the child reported as
    // saved.
    int runAndKill(int saves, int extraMicros) {
        int out[2];
        if (::pipe(out) != 0) return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string dir = documents.path();
        char* args[] = {const_cast<char*>(SNORVY_SAVE_CHILD), dir.data(), nullptr};
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, SNORVY_SAVE_CHILD, &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            return -1;
        }
        std::string received;
        auto readAvailable = [&](int timeoutMs) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return;
            char buffer[4096];
            ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) received.append(buffer, static_cast<size_t>(n));
        };
        auto count = [&](std::string_view what) {
            size_t n = 0;
            for (size_t at = received.find(what); at != std::string::npos; at = received.find(what, at + 1))
                ++n;
            return n;
        };
        // Most kills should land inside a save: wait for one to complete and more to begin.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until &&
               (count("s\n") < static_cast<size_t>(saves) + 1 || count("\n") - count("s\n") < 1))
            readAvailable(5);
        auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(extraMicros);
        while (std::chrono::steady_clock::now() < killAt)
            readAvailable(0);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Whatever the child wrote before it died is still in the pipe.
        ::fcntl(out[0], F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<size_t>(n));
        ::close(out[0]);

        int last = 0;
        size_t start = 0;
        for (size_t end; (end = received.find('\n', start)) != std::string::npos; start = end + 1)
            if (received.compare(start, end - start, "s") != 0)
                last = std::max(last, std::stoi(received.substr(start, end - start)));
        return last;
    }
};

} // namespace

TEST_F(SaveReliabilityTest, AKilledSaverNeverLosesACompletedSave) {
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> saves(0, 3);
    std::uniform_int_distribution<int> extra(0, 3000);
    int lastCompleted = 0;
    const auto started = std::chrono::steady_clock::now();
    int kills = 0;
    for (; kills < 40 && std::chrono::steady_clock::now() - started < std::chrono::seconds(8); ++kills) {
        int saved = runAndKill(saves(random), extra(random));
        ASSERT_GE(saved, 0) << "the child could not be started";
        lastCompleted = std::max(lastCompleted, saved);

        auto store = PersistentStorage::storageFromLocalFile(stem());
        int counter = store->intForKey("counter", 0);
        ASSERT_GE(counter, lastCompleted) << "after kill " << kills;
        if (lastCompleted > 0) {
            ASSERT_GT(store->count(), 0u) << "after kill " << kills;
        }
        // The loaded state is one whole save: every value belongs to the same counter.
        for (int k = 0; k < 200; k += 13) {
            std::string expected = std::string(static_cast<size_t>((counter + k) % 37), 'a' + k % 26) +
                                   std::to_string(counter * 31 + k);
            ASSERT_EQ(store->stringForKey("k" + std::to_string(k), ""), expected) << "after kill " << kills;
        }
        EXPECT_EQ(store->valueForKey("extra").has_value(), counter % 3 != 0);
    }
    EXPECT_GE(kills, 10);
    EXPECT_GE(lastCompleted, kills);
}
