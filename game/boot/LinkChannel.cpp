#include "game/boot/LinkChannel.h"

#include "engine/core/Paths.h"
#include "game/boot/CommandLine.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace linkchannel {
namespace {

Inbox* g_active = nullptr;

// A FIFO of this user that nobody else may open.
bool ownedPrivateFifo(const struct stat& st) {
    return S_ISFIFO(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Links come from any program that can start the game: a frame's read is bounded too.
constexpr size_t kMaxBytesPerTake = 16 * 1024;

} // namespace

bool acceptableLink(std::string_view text) {
    if (text.empty() || text.size() > kMaxLinkBytes) return false;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return looksLikeLink(text);
}

Inbox::Inbox(std::string path, int fd, unsigned long device, unsigned long inode)
    : path_(std::move(path)), fd_(fd), device_(device), inode_(inode) {}

std::unique_ptr<Inbox> Inbox::open(std::string_view folder, std::string& failure) {
    const std::string path = engine::Paths::join(folder, kFileName);
    struct stat st {};
    // What a copy that was killed left behind; never a folder of the same name.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            failure = path + " is a folder";
            return nullptr;
        }
        if (::unlink(path.c_str()) != 0) {
            failure = path + ": " + std::strerror(errno);
            return nullptr;
        }
    }
    if (::mkfifo(path.c_str(), 0600) != 0) {
        failure = path + ": " + std::strerror(errno);
        return nullptr;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        failure = path + ": " + std::strerror(errno);
        ::unlink(path.c_str());
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !ownedPrivateFifo(st)) {
        failure = path + " was replaced while it was opened";
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<Inbox>(
        new Inbox(path, fd, static_cast<unsigned long>(st.st_dev), static_cast<unsigned long>(st.st_ino)));
}

Inbox::~Inbox() {
    if (g_active == this) g_active = nullptr;
    // Only our own FIFO goes: a later copy may already have made its own.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && static_cast<unsigned long>(st.st_dev) == device_ &&
        static_cast<unsigned long>(st.st_ino) == inode_)
        ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> Inbox::take() {
    std::vector<std::string> links;
    size_t total = 0;
    char buffer[4096];
    while (total < kMaxBytesPerTake) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // nothing more now (or no sender left)
        total += static_cast<size_t>(n);
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                if (!skippingLine_ && acceptableLink(partial_)) links.push_back(partial_);
                partial_.clear();
                skippingLine_ = false;
            } else if (!skippingLine_) {
                partial_ += c;
                // An overlong line is dropped whole, not cut into a shorter "link".
                if (partial_.size() > kMaxLinkBytes) {
                    partial_.clear();
                    skippingLine_ = true;
                }
            }
        }
    }
    return links;
}

Inbox* Inbox::active() {
    return g_active;
}

void Inbox::setActive(Inbox* inbox) {
    g_active = inbox;
}

SendResult sendLink(std::string_view folder, std::string_view link, int waitMs, std::string& failure) {
    if (!acceptableLink(link)) {
        failure = "not a link the game takes";
        return SendResult::refused;
    }
    const std::string path = engine::Paths::join(folder, kFileName);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int fd = -1;
    for (;;) {
        // Non-blocking: with no reader the open fails at once (ENXIO) instead of hanging.
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) break;
        const int error = errno;
        // The running copy may still be making its FIFO.
        if ((error != ENOENT && error != ENXIO) || std::chrono::steady_clock::now() >= until) {
            failure = path + ": " + std::strerror(error);
            return error == ENOENT || error == ENXIO ? SendResult::noRunningCopy : SendResult::refused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !ownedPrivateFifo(st)) {
        ::close(fd);
        failure = path + " is not this user's private FIFO";
        return SendResult::refused;
    }
    const std::string line = std::string(link) + "\n";
    ssize_t written;
    do {
        written = ::write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) {
        failure = path + ": " + (written < 0 ? std::strerror(error) : "the link was cut short");
        return SendResult::refused;
    }
    return SendResult::sent;
}

} // namespace linkchannel
