#pragma once
// A whole file's bytes exactly as they are on disk (keys, images and packages to upload).

#include <optional>
#include <string>

// None, with the reason in `error`, for a missing or unreadable file or a folder.
std::optional<std::string> readFileBytes(const std::string& path, std::string& error);
