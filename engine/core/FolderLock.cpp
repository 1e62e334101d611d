/*
 * Opens or creates the lock file and holds an exclusive flock through the open descriptor.
 */
#include "engine/core/FolderLock.h"

#include "engine/core/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(std::string_view folder) {
    const std::string path = Paths::join(folder, kLockFileName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure_ = path + ": " + std::strerror(errno);
        return;
    }
    // LOCK_NB makes a contended lock fail at once with EWOULDBLOCK; errno is read before close can
    // change it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldByAnother_ = errno == EWOULDBLOCK;
        failure_ = heldByAnother_ ? "held by another process" : std::string(std::strerror(errno));
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    // Closing releases the lock; the file stays.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace engine
