#pragma once
// A stand-in for a desktop helper program (xdg-open, notify-send): a script that writes each
// argument it was given on a line of its own, so a test sees exactly what the program received.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace platformtest {

class FakeProgram {
public:
    FakeProgram(const std::string& folder, const std::string& name)
        : program(folder + "/" + name), output(folder + "/" + name + ".args") {
        std::ofstream script(program);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << output << ".tmp'\n"
               << "mv '" << output << ".tmp' '" << output << "'\n";
        script.close();
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // The arguments of the run, waiting up to five seconds for it; empty when it never ran.
    std::vector<std::string> arguments() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(output); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(output);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    bool ran() const { return std::filesystem::exists(output); }

    const std::string program;
    const std::string output;
};

} // namespace platformtest
