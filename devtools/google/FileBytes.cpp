#include "devtools/google/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::optional<std::string> readFileBytes(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "the file " + path + " cannot be read";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        error = "the file " + path + " cannot be read";
        return std::nullopt;
    }
    return bytes;
}
