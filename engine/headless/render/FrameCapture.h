#pragma once
// Writes frames of a headless run as numbered PNG files: DIR/frame_00001.png, frame_00002.png,
// ... for every K-th frame (`--capture DIR [--capture-every K]`).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::headless {

class SoftwareRenderer;

struct CaptureOptions {
    std::string directory;
    int every = 1;

    // Reads --capture DIR and --capture-every K from the arguments (other arguments are left
    // alone); none without --capture. A bad K is logged and taken as 1.
    static std::optional<CaptureOptions> fromArguments(const std::vector<std::string_view>& args);
};

class FrameCapture {
public:
    explicit FrameCapture(CaptureOptions options);

    // Call after each frame is drawn; writes it when it is due. frameNumber counts from 1.
    void frameDrawn(SoftwareRenderer& renderer, uint64_t frameNumber);
    int written() const { return written_; }
    bool failed() const { return failed_; }

private:
    CaptureOptions options_;
    int written_ = 0;
    bool failed_ = false;
    bool ready_ = false;
};

} // namespace engine::headless
