#pragma once
// The desktop's share sheet: it shares nothing, but records what would have been shared, in
// memory and as one JSON line per share in a file of the documents folder.

#include "platform/analytics/JsonLinesFile.h"
#include "platform/share/ShareSheet.h"

#include <filesystem>
#include <vector>

namespace platform {

class RecordingShareSheet : public ShareSheet {
public:
    static constexpr const char* defaultFileName = "shares.jsonl";

    explicit RecordingShareSheet(std::filesystem::path file);

    void share(const SharedItem& item) override;
    const std::vector<SharedItem>& shared() const { return shared_; }
    JsonLinesFile& file() { return lines_; }

private:
    JsonLinesFile lines_;
    std::vector<SharedItem> shared_;
};

} // namespace platform
