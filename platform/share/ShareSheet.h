#pragma once
// The system's share sheet: a text (with its link) and, when there is one, a picture file.
// Nothing reports back when the player finishes or cancels it.

#include <string>
#include <string_view>

namespace platform {

struct SharedItem {
    std::string text;      // the text and the link, joined by a blank
    std::string imagePath; // empty: a text-only share
    std::string mimeType;  // "image/png" or "text/plain"
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const SharedItem& item) = 0;
};

} // namespace platform
