#pragma once
// A folder of this process for targets that read their input from a file: in memory (/dev/shm)
// where there is one, since a fuzzer writes and syncs such a file millions of times. Removed when
// the process ends.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzing {

inline const std::filesystem::path& scratchFolder() {
    // Never destroyed, so the clean-up at exit still finds it (a static's destructor would run first).
    static const std::filesystem::path* folder = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path(ec);
        auto* made = new std::filesystem::path(base / ("snorvy-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*made, ec);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

// Writes the bytes as the named file of the scratch folder, removing what an earlier input left
// beside it, and gives its path.
inline std::filesystem::path scratchFile(std::string_view name, const uint8_t* data, size_t size) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    const std::filesystem::path path = scratchFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace fuzzing
