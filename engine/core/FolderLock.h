#pragma once
// An exclusive lock on a folder for as long as the object lives (a lock file inside it, held with
// flock), so a second process on the same folder can tell and stay out. The lock goes with the
// process, also when it is killed.

#include <string>
#include <string_view>

namespace engine {

class FolderLock {
public:
    explicit FolderLock(std::string_view folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Not held because another process holds it; otherwise the folder itself is at fault (read
    // only, no permission, ...) and failure() says how.
    bool heldByAnother() const { return heldByAnother_; }
    // Why the lock is not held ("held by another process", or the system's reason).
    const std::string& failure() const { return failure_; }

    static constexpr const char* kLockFileName = ".snorvy.lock";

private:
    int fd_ = -1;
    bool heldByAnother_ = false;
    std::string failure_;
};

} // namespace engine
