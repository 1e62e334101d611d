#pragma once
// Starts a desktop helper program (the link opener, the notification sender) with its arguments
// handed over as they are: no shell ever reads them, so an address or a message can hold any
// character without becoming a command. The program is looked up on PATH; its output goes
// nowhere and it is reaped in the background, so the game never waits for it.

#include <string>
#include <vector>

namespace platform {

struct ProgramStart {
    bool started = false;
    // Why it did not start; "not installed" when the program is not on PATH.
    std::string failure;
};

ProgramStart startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace platform
