/*
 * Holds at most one screenshot request and carries it out once a frame is done. captureScreenshot
 * stores the request; frameRendered takes it, has the frame drawn again into an off-screen texture
 * of the multiplied size, reads the pixels back and saves them. captureScreenshot does not consult
 * affordableSuperSize, so a caller that wants the memory limit applied asks for it first.
 */
#include "engine/core/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Renderer.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/Texture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>

namespace engine {
namespace {

struct Request {
    std::string path;
    int superSize = 1;
};

std::optional<Request>& pendingRequest() {
    static std::optional<Request> request;
    return request;
}

uint64_t availableMemory() {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 512ull << 20; // unknown: assume a modest machine
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

} // namespace

void ScreenCapture::captureScreenshot(std::string path, int superSize) {
    // A second request before the next frame replaces the first.
    pendingRequest() = Request{std::move(path), std::max(1, superSize)};
}

bool ScreenCapture::pending() {
    return pendingRequest().has_value();
}

int ScreenCapture::affordableSuperSize(int wanted, int width, int height, uint64_t availableBytes) {
    if (availableBytes == 0) availableBytes = availableMemory();
    const uint64_t budget = availableBytes / 2;
    int size = std::max(1, wanted);
    // Without a screen size there is nothing to weigh, so the wish comes back unreduced.
    if (width <= 0 || height <= 0) return size;
    // Steps down until a size fits; 1 is returned even if it does not. For 1920 x 1080, wanted 4
    // and 1 GiB available, the budget is 536,870,912 bytes: 4 needs 796,262,400 and 3 needs
    // 447,897,600, so the result is 3.
    for (; size > 1; --size) {
        const uint64_t w = static_cast<uint64_t>(width) * static_cast<uint64_t>(size);
        const uint64_t h = static_cast<uint64_t>(height) * static_cast<uint64_t>(size);
        if (w <= kMaxSide && h <= kMaxSide && w * h * kBytesPerPixel <= budget) break;
    }
    return size;
}

void ScreenCapture::frameRendered(Renderer& renderer) {
    std::optional<Request> request = std::move(pendingRequest());
    // Moving out of an optional leaves it engaged, so it needs the reset. Doing this before
    // drawing also means that a call made during the second render finds nothing pending.
    pendingRequest().reset();
    if (!request) return;
    // The game's own screen, without the bars a window of another shape puts round it.
    const PixelSize screen{Screen::width(), Screen::height()};
    const int width = screen.width * request->superSize;
    const int height = screen.height * request->superSize;
    PixelBuffer pixels;
    {
        // Let go of the target before the PNG is made: it is the largest block of the capture.
        auto target = std::make_unique<RenderTexture>(width, height);
        target->name = "ScreenCapture";
        RenderPipeline::renderFrameInto(renderer, *target);
        renderer.setTarget(target.get());
        const bool read = renderer.readPixels(pixels);
        // The renderer must let go of the target before the block ends and destroys it, on the
        // early return too.
        renderer.setTarget(nullptr);
        if (!read || pixels.width != width || pixels.height != height) {
            Log::error("ScreenCapture: the renderer gave no " + std::to_string(width) + " x " +
                       std::to_string(height) + " picture for " + request->path);
            return;
        }
    }
    if (ImageCodec::savePng(pixels, request->path))
        Log::info("ScreenCapture: saved " + request->path + " (" + std::to_string(width) + " x " +
                  std::to_string(height) + ")");
}

} // namespace engine
