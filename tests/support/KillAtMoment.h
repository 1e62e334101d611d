#pragma once
// Runs a child program until it prints a given line, waits, and kills it with SIGKILL, as a phone
// kills a game in the background: nothing runs after the signal, not even a destructor. And a
// fixture for the tests of what a killed game keeps: a documents folder prepared once, copied for
// each kill.
//
//   testsupport::runAndKillAt(SNORVY_KILL_CHILD, {folder, "collect"}, "collected", 1500);

#include "state/tutorial/TutorialProgress.h"
#include "tests/support/RealScenes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

// False (and a test failure) when the child ended or went quiet before printing `moment` on a
// line of its own; the child is killed either way.
inline bool runAndKillAt(const std::string& program, std::vector<std::string> arguments,
                         const std::string& moment, int delayMs) {
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = program;
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ADD_FAILURE() << "could not start " << program;
        return false;
    }
    std::string received;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool reached = false;
    while (!reached && std::chrono::steady_clock::now() < until) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            char buffer[512];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) break; // the child ended on its own: a setup failure
            received.append(buffer, static_cast<size_t>(n));
        }
        reached = received.find(moment + "\n") != std::string::npos;
    }
    if (reached) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    if (!reached) ADD_FAILURE() << "the child stopped before '" << moment << "' (status " << status << ")";
    return reached;
}

class KilledGameTest : public ::testing::Test {
protected:
    explicit KilledGameTest(const std::string& name)
        : root(std::filesystem::temp_directory_path() /
               ("snorvy-" + name + "-" + std::to_string(::getpid()))),
          prepared(root / "prepared") {
        std::filesystem::create_directories(prepared);
    }
    ~KilledGameTest() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Boots `game` (on the prepared folder) as a player who picked a hero and is past the training,
    // the first quest and the first look at the wilds.
    static void bootPastTheTraining(RealScenes& game) {
        EXPECT_TRUE(game.boot());
        game.step(90);
        game.press("ChooseButton");
        game.step(2);
        for (TutorialStep step :
             {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2, TutorialStep::TargetDummy3,
              TutorialStep::QuestGuild, TutorialStep::FirstQuest, TutorialStep::TheWilds})
            TutorialProgress::CompleteTutorialStep(step);
    }
    RealScenes::Options on(const std::filesystem::path& folder) const {
        RealScenes::Options options;
        options.documentsDir = folder.string();
        return options;
    }
    // A fresh copy of the prepared folder for the kill numbered `k`.
    std::filesystem::path copyOfPrepared(size_t k) const {
        const std::filesystem::path folder = root / ("run" + std::to_string(k));
        std::filesystem::copy(prepared, folder, std::filesystem::copy_options::recursive);
        return folder;
    }

    std::filesystem::path root;
    std::filesystem::path prepared;
};

} // namespace testsupport
