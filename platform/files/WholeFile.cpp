/*
 * Reads a file through POSIX calls, which leave a reason in errno, and replaces one by writing a
 * neighbour and renaming it over the target.
 */
#include "platform/files/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace platform {

bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string* why) {
    const auto failed = [why] {
        if (why) *why = std::error_code(errno, std::generic_category()).message();
        return false;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed();
    // Cleared only once the file is open: a failed open leaves out as it was, while a failed read
    // can leave part of the file in it.
    out.clear();
    char chunk[16384];
    for (;;) {
        // A 40000-byte file typically arrives as 16384, 16384 and 7232 bytes, then 0 for the end.
        // A read interrupted by a signal (EINTR) is simply repeated.
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            out.append(chunk, static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // Must come before close, which may overwrite errno.
            failed();
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool replaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Writes are buffered, so a full disk may show only at the flush; checking before it could
        // let a short file replace the good one.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

} // namespace platform
