/*
 * Stands in for a share sheet by keeping each item in memory, appending it to a JSON-lines file
 * and logging it.
 */
#include "platform/share/RecordingShareSheet.h"

#include "engine/core/Log.h"

namespace platform {

RecordingShareSheet::RecordingShareSheet(std::filesystem::path file) : lines_(std::move(file)) {}

void RecordingShareSheet::share(const SharedItem& item) {
    shared_.push_back(item);
    // The image key is written even when the path is empty; only the log text omits it.
    lines_.append({{"text", item.text}, {"image", item.imagePath}, {"type", item.mimeType}});
    engine::Log::info("[ShareSheet] Would share " + item.mimeType + ": " + item.text +
                      (item.imagePath.empty() ? std::string() : " with " + item.imagePath));
}

} // namespace platform
