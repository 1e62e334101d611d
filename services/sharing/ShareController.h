#pragma once
// Pictures of the game to share: what a camera (or the screen) shows, captured at the end of the
// frame into "ShareImage.png" in the documents folder, and handed with a text and a link to the
// system's share sheet.
//
// The file is replaced atomically, so a share in progress never reads half a picture. On
// Android the share goes through the Java bridge; elsewhere through the platform's share sheet
// (on the desktop one that records what would have been shared).

#include "foundation/singletons/SingletonComponent.h"
#include "platform/share/ShareSheet.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Camera;
}

class ShareController : public SingletonComponent<ShareController> {
public:
    using Completion = std::function<void(bool written)>;
    static constexpr const char* captureFilename = "ShareImage.png";

    static std::string CapturePath();

    // The screen as drawn, at the screen's size.
    static void CaptureScreenshot(Completion completion);
    // The camera at the screen's size.
    static void CaptureScreenshot(engine::Camera* camera, Completion completion);
    // Starts the capture at the end of this frame and returns at once. The completion hears true
    // once the file is written; after a failure, false once the player has dismissed the error.
    static void CaptureScreenshot(engine::Camera* camera, int width, int height, Completion completion);

    static void ShareScreenshot(std::optional<std::string> shareText, std::optional<std::string> shareUrl);

    // The share sheet of platforms other than Android; none: the desktop's recording one.
    static void useShareSheet(std::shared_ptr<platform::ShareSheet> sheet);
    static platform::ShareSheet& shareSheet();
};
