/*
 * Captures the screen or one camera's view into a PNG file and passes that file, with a text and a
 * link, to the platform's way of sharing. The CaptureScreenshot overloads all lead to the last
 * one, which starts captureRoutine on the controller instance; the routine waits for the end of
 * the frame, reads the pixels back, encodes and writes them, and then reports through the
 * completion. Capturing and sharing are joined only by the file at CapturePath(), so a share
 * should wait until the completion has reported true. The share sheet used outside Android lives
 * in one static pointer that is filled on first use.
 */
#include "services/sharing/ShareController.h"

#include "engine/core/Routine.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Renderer.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/Canvas.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "platform/share/RecordingShareSheet.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/bridges/AndroidShare.h"
#include "state/device/DeviceInfo.h"
#include "ui/popups/FullScreenErrorPanel.h"

#include <cmath>
#include <filesystem>

namespace {

// Returns a reference to the stored pointer itself, so useShareSheet can replace it and shareSheet
// can fill it in place. As a function-local static it is constructed on the first call, whatever
// order other statics are set up in.
std::shared_ptr<platform::ShareSheet>& chosenSheet() {
    static std::shared_ptr<platform::ShareSheet> sheet;
    return sheet;
}

// The pixels the camera draws into a render target of the size, or the screen as drawn; none when
// there is nothing to draw with.
std::optional<engine::PixelBuffer> readBack(engine::Camera* camera, int width, int height) {
    engine::Renderer* renderer = engine::RenderSystem::renderer();
    if (renderer == nullptr) return std::nullopt;
    engine::PixelBuffer pixels;
    // Without a camera the pixels come from the renderer's default target as already drawn, and
    // width and height are not used.
    if (camera == nullptr) {
        renderer->setTarget(nullptr);
        if (!renderer->readPixels(pixels)) return std::nullopt;
        return pixels;
    }
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    // The camera's own target is kept and put back right after the render; otherwise the camera
    // would go on drawing into the capture texture in later frames.
    std::shared_ptr<engine::RenderTexture> previous = camera->targetTexture;
    camera->targetTexture = target;
    // The canvases the camera draws fit its target before they are drawn.
    engine::Canvas::forceUpdateCanvases();
    engine::RenderPipeline::renderCamera(*renderer, *camera);
    camera->targetTexture = previous;
    // readPixels takes no target of its own, so the capture texture is set on the renderer first
    // and unset again before it is released.
    renderer->setTarget(target.get());
    const bool read = renderer->readPixels(pixels);
    renderer->setTarget(nullptr);
    target->release();
    // The camera has its former target back, so the canvases that were fitted to the capture size
    // are updated once more to match it.
    engine::Canvas::forceUpdateCanvases();
    // The result is tested only after the clean-up, so a failed read also leaves the camera and
    // renderer restored.
    if (!read) return std::nullopt;
    return pixels;
}

// The completion is handed to the error panel and not called here, so the caller hears false only
// when the panel runs its callback.
void failed(const std::string& why, ShareController::Completion completion) {
    TDebug::LogError("[ShareController] Exception while writing screenshot: " + why);
    FullScreenErrorPanel::showErrorPanel("share_image_error", [completion = std::move(completion)] {
        if (completion) completion(false);
    });
}

// Parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle after the wait. The camera comes as a handle since it may be destroyed
// before the frame ends; useCamera then tells a camera that has gone from a capture that never
// asked for one, as both give a null pointer.
engine::Routine captureRoutine(engine::Handle<engine::Camera> camera, bool useCamera, int width, int height,
                               ShareController::Completion completion) {
    co_await engine::WaitEndOfFrame{};
    engine::Camera* shooting = camera.get();
    if (useCamera && shooting == nullptr) {
        failed("the camera is gone", std::move(completion));
        co_return;
    }
    // The screen, or a camera whose background alpha is within 0.0001 of 1, is stored without an
    // alpha channel. A background alpha of 0.5 differs by 0.5, so that picture keeps its
    // transparency as RGBA.
    const bool opaque = shooting == nullptr || std::fabs(shooting->backgroundColor.a - 1.0f) < 1e-4f;
    std::optional<engine::PixelBuffer> pixels = readBack(shooting, width, height);
    if (!pixels) {
        failed("nothing could be read back from the renderer", std::move(completion));
        co_return;
    }
    const std::vector<uint8_t> png =
        engine::ImageCodec::toPng(*pixels, opaque ? engine::PngChannels::RGB : engine::PngChannels::RGBA);
    const std::string path = ShareController::CapturePath();
    TDebug::Log("[ShareController] Capturing to: " + path);
    // An empty encoding counts as a failure and is tested first, so the existing picture is not
    // replaced by an empty file.
    if (png.empty() || !SystemHelper::writeBytesToFile(path, png, false)) {
        failed("the picture could not be written to " + path, std::move(completion));
        co_return;
    }
    if (completion) completion(true);
    TDebug::Log("[ShareController] Capturing complete");
}

} // namespace

std::string ShareController::CapturePath() {
    return SystemHelper::documentFilePath(captureFilename);
}

void ShareController::CaptureScreenshot(Completion completion) {
    CaptureScreenshot(nullptr, engine::Screen::width(), engine::Screen::height(), std::move(completion));
}

void ShareController::CaptureScreenshot(engine::Camera* camera, Completion completion) {
    CaptureScreenshot(camera, engine::Screen::width(), engine::Screen::height(), std::move(completion));
}

// The instance is needed to run the routine. Without one the completion hears false before this
// call returns, and no error panel is shown.
void ShareController::CaptureScreenshot(engine::Camera* camera, int width, int height,
                                        Completion completion) {
    ShareController* host = instance();
    if (host == nullptr) {
        if (completion) completion(false);
        return;
    }
    host->startRoutine(captureRoutine(engine::Handle<engine::Camera>(camera), camera != nullptr, width,
                                      height, std::move(completion)));
}

void ShareController::ShareScreenshot(std::optional<std::string> shareText,
                                      std::optional<std::string> shareUrl) {
    TDebug::Log("[ShareController] ShareScreenshot - shareText: " + shareText.value_or("") +
                ", shareUrl: " + shareUrl.value_or(""));
    if (DeviceInfo::deviceFacts().platform == DevicePlatform::Android) {
        AndroidShare::showNativeShare(shareText, shareUrl, CapturePath());
        return;
    }
    if (SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance())
        analytics->logEventSocialShare();
    // The error_code overload makes a missing file or a file system error read as false instead of
    // throwing. The share then goes out as plain text with an empty picture path.
    std::error_code error;
    const bool hasPicture = std::filesystem::is_regular_file(CapturePath(), error);
    shareSheet().share({AndroidShare::sharedText(shareText, shareUrl),
                        hasPicture ? CapturePath() : std::string(), hasPicture ? "image/png" : "text/plain"});
}

// Passing null makes the next shareSheet() call create the recording sheet again. A reference
// obtained earlier from shareSheet() must not be kept across this call, as the old sheet may be
// destroyed here.
void ShareController::useShareSheet(std::shared_ptr<platform::ShareSheet> sheet) {
    chosenSheet() = std::move(sheet);
}

platform::ShareSheet& ShareController::shareSheet() {
    std::shared_ptr<platform::ShareSheet>& sheet = chosenSheet();
    if (!sheet)
        sheet = std::make_shared<platform::RecordingShareSheet>(
            SystemHelper::documentFilePath(platform::RecordingShareSheet::defaultFileName));
    return *sheet;
}
