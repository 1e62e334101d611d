#pragma once
// Runs a target's seeds (<fuzz folder>/seeds/<target>/) and kept crash inputs
// (<fuzz folder>/regressions/<target>/) through its entry point, under gtest.

#include "tests/support/fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzzing {

inline std::vector<uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of seed files run; kept inputs run too.
inline int replayCorpus(const Target& target, const std::filesystem::path& fuzzFolder) {
    int seeds = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const std::filesystem::path folder = fuzzFolder / kind / target.name;
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            std::vector<uint8_t> bytes = bytesOf(entry.path());
            target.run(bytes.data(), bytes.size());
            if (std::string_view(kind) == "seeds") ++seeds;
        }
    }
    return seeds;
}

} // namespace fuzzing
