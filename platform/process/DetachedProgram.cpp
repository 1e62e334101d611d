/*
 * Launches a program found on PATH with an argument list built here, its three standard streams on
 * /dev/null, and leaves a detached thread to collect it when it ends.
 */
#include "platform/process/DetachedProgram.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

ProgramStart startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // argv points into the strings of words, so words must not change or go away before the spawn.
    // The closing null marks the end of the list.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int result = posix_spawnp(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);

    ProgramStart start;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (result != 0) {
        start.failure = result == ENOENT ? "not installed" : std::strerror(result);
        return start;
    }
    start.started = true;
    // Reaped by a waiter of its own, so a program that never ends cannot hold up the game.
    std::thread([child] {
        int status = 0;
        // A wait interrupted by a signal is repeated; any other outcome ends the thread. The exit
        // status is dropped.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return start;
}

} // namespace platform
