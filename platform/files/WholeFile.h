#pragma once
// Whole small files for the desktop stand-ins of platform services: read at once, and replaced in
// one step (a temporary file beside the target, flushed, then renamed over it), so a crash leaves
// either the old bytes or the new ones, never a mix.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// False when the file is missing or can't be read; why (when given) gets the system's reason.
bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string* why = nullptr);
// Creates the parent folders; on failure the old file stays and the temporary one is removed.
bool replaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform
