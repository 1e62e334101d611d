#pragma once
// Runs a check as a player whose files the game can't read. Root reads a file of mode 000, so as
// root the check runs in a child process that has become the unprivileged user "nobody"; as anyone
// else it runs here. The check's answer comes back as a small number (bits of an exit code).

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace enginetest {

// What a check answers when it could not become another user.
constexpr int kCouldNotSwitchUser = 255;

inline int asUserWhoCannotRead(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child < 0) return kCouldNotSwitchUser;
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kCouldNotSwitchUser);
        ::_exit(check() & 0x7f);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kCouldNotSwitchUser;
    return WEXITSTATUS(status);
}

} // namespace enginetest
