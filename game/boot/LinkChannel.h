#pragma once
// How a link opened while the game runs reaches the running copy: the second copy, refused by the
// documents folder's lock, writes the link into a FIFO the running copy keeps in that folder and
// quits. The FIFO is the owner's alone (mode 0600, checked by both ends), carries one link per
// line, and a line is only ever a link: anything longer than kMaxLinkBytes, with control
// characters, or not of the form "scheme://..." is dropped by the reader.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace linkchannel {

inline constexpr std::string_view kFileName = ".snorvy.links";
// Well under the size a FIFO writes in one piece, so two senders never mix their lines.
inline constexpr size_t kMaxLinkBytes = 2048;

// A text the channel carries: a link as the command line takes one, printable, not too long.
bool acceptableLink(std::string_view text);

// The running copy's end. Only the holder of the folder's lock opens it.
class Inbox {
public:
    // Makes a fresh FIFO in `folder` (replacing a stale one) and opens it; null and a reason
    // when that cannot be done.
    static std::unique_ptr<Inbox> open(std::string_view folder, std::string& failure);
    ~Inbox();
    Inbox(const Inbox&) = delete;
    Inbox& operator=(const Inbox&) = delete;

    // The links that arrived since the last call, in order; never blocks.
    std::vector<std::string> take();
    const std::string& path() const { return path_; }

    // The inbox of this process (none in tests of the scenes), read by the scenes.
    static Inbox* active();
    static void setActive(Inbox* inbox);

private:
    Inbox(std::string path, int fd, unsigned long device, unsigned long inode);

    std::string path_;
    int fd_ = -1;
    unsigned long device_ = 0;
    unsigned long inode_ = 0;
    std::string partial_;
    bool skippingLine_ = false;
};

enum class SendResult { sent, noRunningCopy, refused };

// The second copy's end: hands `link` to the copy whose inbox is in `folder`, waiting up to
// `waitMs` for one that is still starting. `failure` says why it did not.
SendResult sendLink(std::string_view folder, std::string_view link, int waitMs, std::string& failure);

} // namespace linkchannel
