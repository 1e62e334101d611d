/*
 * Grabs the screen at a fixed interval into a ring of preallocated buffers and, on a logged error,
 * writes the whole ring out as PNG files. bootstrapDidComplete must run first: it sizes the ring,
 * empties the folder, adds the log listener and only then sets doCapture, without which update and
 * HandleLog do nothing. While a dump runs, doingCopy stops timed grabs and further dumps, so only
 * the dump's own extra grab changes the ring.
 */
#include "devtools/autotest/AutotestGifCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/render/FrameGrab.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/Screen.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string numbered(const std::string& prefix, int number, std::string_view suffix) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + digits + std::string(suffix);
}

// Wipes the capture folder. Only ever the game's own folder: a path whose last part is the
// capture folder's name, and never through a link.
bool resetFolder(const std::string& root) {
    std::error_code error;
    // The trailing slash of root makes parent_path drop just the empty last part:
    // "/docs/GifCapture/" becomes "/docs/GifCapture". Without it the result would be "/docs",
    // which the name check refuses.
    const fs::path path = fs::path(root).parent_path();
    if (path.filename() != AutotestGifCapture::kFolderName) return false;
    if (fs::is_symlink(path, error))
        fs::remove(path, error);
    else if (fs::exists(path, error))
        fs::remove_all(path, error);
    if (error) {
        TDebug::LogWarning("[AutotestGifCapture] Could not clear " + path.string() + ": " + error.message());
        return false;
    }
    fs::create_directories(path, error);
    return !error;
}

} // namespace

std::string AutotestGifCapture::captureRootFor(std::string_view documentsDir) {
    if (documentsDir.empty()) return {};
    std::string root(documentsDir);
    if (root.back() != '/') root += '/';
    return root + std::string(kFolderName) + "/";
}

bool AutotestGifCapture::needsFlipMarker(float factor, std::string_view api) {
    // The factor is a float setting, so it counts as 1 within a small tolerance. At 0.5 the answer
    // is true for "Software" and false for "Vulkan"; names must match exactly.
    if (std::fabs(factor - 1.0f) < 1e-5f) return false;
    for (std::string_view upright : {"OpenGLES2", "OpenGLES3", "OpenGLCore", "Vulkan"})
        if (api == upright) return false;
    return true;
}

int AutotestGifCapture::ringSize(int fps, float seconds) {
    const double size = std::nearbyint(static_cast<double>(seconds) * static_cast<double>(fps));
    // The negated test also turns NaN into 0. 10 fps for 3 seconds gives 30 slots, and 5 fps for
    // 0.5 seconds gives 2.5, so 2. The cap comes before the cast, which is undefined for a double
    // too large for int.
    if (!(size > 0)) return 0;
    return size > 1e6 ? 1000000 : static_cast<int>(size);
}

void AutotestGifCapture::bootstrapDidComplete() {
    if (!EnvironmentController::boolForKey("autoTestingGifEnabled")) {
        engine::destroyImmediate(this);
        return;
    }
    const int fps = EnvironmentController::intForKey("autoTestingGifFps");
    const float seconds = EnvironmentController::floatForKey("autoTestingGifSeconds");
    // With no positive rate the delay is infinite, so the elapsed time in update never reaches it.
    delayBetweenCaptures = fps > 0 ? 1.0f / static_cast<float>(fps) : INFINITY;
    lastCaptureTime = engine::Time::time();
    capturesToKeep = ringSize(fps, seconds);
    const float factor = EnvironmentController::floatForKey("autoTestingGifResPercent");
    captureResolutionScale = factor > 0 ? factor : 1;
    frameWidth = static_cast<int>(std::nearbyint(engine::Screen::width() * captureResolutionScale));
    frameHeight = static_cast<int>(std::nearbyint(engine::Screen::height() * captureResolutionScale));
    renderTextures.assign(static_cast<size_t>(capturesToKeep), engine::PixelBuffer());
    for (engine::PixelBuffer& slot : renderTextures)
        slot = engine::PixelBuffer(frameWidth, frameHeight);

    captureDirectoryRoot = captureRootFor(engine::Paths::documentsDir());
    if (captureDirectoryRoot.empty() || !resetFolder(captureDirectoryRoot)) {
        TDebug::LogWarning(
            "[AutotestGifCapture] No capture folder under the documents folder; capture is off");
        return;
    }
    SystemHelper::writeStringToFile(captureDirectoryRoot + "fps.txt", std::to_string(fps), false);
    if (needsFlipMarker(captureResolutionScale, graphicsApi))
        SystemHelper::writeStringToFile(captureDirectoryRoot + "flip.txt", "", false);

    // The listener holds a handle rather than this, so a message that arrives after the component
    // is gone finds null and is dropped.
    engine::Handle<AutotestGifCapture> self(this);
    logToken_ = engine::Log::addListener(
        [self](std::string_view message, std::string_view stack, engine::LogType type) {
            if (AutotestGifCapture* me = self.get()) me->HandleLog(message, stack, type);
        });
    doCapture = true;
}

void AutotestGifCapture::update() {
    if (!doCapture || doingCopy) return;
    if (engine::Time::time() - lastCaptureTime >= delayBetweenCaptures) startRoutine(capture());
}

engine::Routine AutotestGifCapture::capture() {
    // Stamped before the wait, so update doesn't start a second capture for the same interval
    // while this one waits for the end of the frame.
    lastCaptureTime = engine::Time::time();
    co_await engine::WaitEndOfFrame{};
    captureNow();
}

void AutotestGifCapture::captureNow() {
    if (renderTextures.empty()) return;
    if (nextCaptureIndex < 0 || nextCaptureIndex >= static_cast<int>(renderTextures.size()))
        nextCaptureIndex = 0;
    engine::PixelBuffer& slot = renderTextures[static_cast<size_t>(nextCaptureIndex)];
    // Moves on before the grab, so the newest frame sits just behind nextCaptureIndex, and once
    // the ring is full the index names the oldest. writeDump counts on this.
    nextCaptureIndex = (nextCaptureIndex + 1) % static_cast<int>(renderTextures.size());
    engine::FrameGrab::grab(frameWidth, frameHeight, slot);
}

void AutotestGifCapture::HandleLog(std::string_view logString, std::string_view stackTrace,
                                   engine::LogType type) {
    if (!doCapture || doingCopy || type != engine::LogType::Error) return;
    // Raised before the routine starts, so errors logged during the dump, its own included, don't
    // start another. The views are copied because the routine outlives this call.
    doingCopy = true;
    startRoutine(dump(std::string(logString), std::string(stackTrace)));
}

engine::Routine AutotestGifCapture::dump(std::string message, std::string stackTrace) {
    co_await engine::WaitFrame{};
    // The ring also keeps the frame after the error.
    startRoutine(capture());
    // capture fills its slot at the end of a frame, so it gets two frames before the ring is read.
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    writeDump(message, stackTrace);
    // A dump that could not be written still ends: the next error may find a writable folder.
    ++nextGifFolderIndex;
    doingCopy = false;
}

bool AutotestGifCapture::writeDump(const std::string& message, const std::string& stackTrace) {
    const std::string dir = numbered(captureDirectoryRoot, nextGifFolderIndex, "/");
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        TDebug::LogError("[AutotestGifCapture] Could not create " + dir + ": " + error.message());
        return false;
    }
    std::string failure;
    if (!SystemHelper::replaceFileQuietly(dir + "error.txt", message + "\n" + stackTrace, failure)) {
        TDebug::LogError("[AutotestGifCapture] Could not write the error of " + dir + ": " + failure);
        return false;
    }
    const int count = static_cast<int>(renderTextures.size());
    for (int i = 0; i < count; ++i) {
        // Walks back from the newest frame; adding count keeps the index from going negative, as %
        // can in C++. With 4 slots and nextCaptureIndex 1, the loop reads slots 0, 3, 2, 1 and
        // writes 003, 002, 001, 000, so 000 is the oldest.
        const int slot = ((nextCaptureIndex - 1 - i) % count + count) % count;
        const std::vector<uint8_t> png = engine::ImageCodec::toPng(renderTextures[static_cast<size_t>(slot)]);
        const std::string file = numbered(dir, count - 1 - i, ".png");
        const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
        if (png.empty() || !SystemHelper::replaceFileQuietly(file, bytes, failure)) {
            TDebug::LogError("[AutotestGifCapture] Could not write " + file + ": " + failure);
            return false;
        }
    }
    return true;
}

void AutotestGifCapture::unhook() {
    // The token is still -1 if bootstrapDidComplete ended early, and goes back to -1 here, so a
    // repeated call removes nothing.
    if (logToken_ >= 0) engine::Log::removeListener(logToken_);
    logToken_ = -1;
}

void AutotestGifCapture::onDestroy() {
    while (!renderTextures.empty())
        renderTextures.pop_back();
    unhook();
}
