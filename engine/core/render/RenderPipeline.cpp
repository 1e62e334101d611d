/*
 * Draws a frame in a fixed order: cameras with texture targets, cameras on the screen, canvas
 * batches without a camera, then the gizmo overlay if it is enabled. renderFrame and
 * renderFrameInto do the sizing and layout first, drawFrame orders the cameras, and
 * renderCameraWith draws one of them. Each step leaves the target and clip where the next expects
 * them. RenderSystem ties this to the engine through its render hook.
 */
#include "engine/core/render/RenderPipeline.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Gizmos.h"
#include "engine/core/render/Renderer.h"
#include "engine/core/render/SceneRenderer.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/ScreenCapture.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasBatches.h"
#include "engine/core/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Renderer* g_renderer = nullptr;

RectInt toPixelRect(const Affine2D& m, const Rect& r) {
    // Two opposite corners are enough because the matrix passed here only flips and shifts; a
    // turning one would need all four.
    Vector2 a = m.apply({r.xMin(), r.yMin()}), b = m.apply({r.xMax(), r.yMax()});
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))),
        y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))),
        y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Canvas world units are target pixels with y upwards.
Affine2D canvasToPixels(int targetHeight) {
    // Gives height - y: with a height of 600, canvas y 600 lands on row 0 and y 0 on 600.
    return {1, 0, 0, -1, 0, static_cast<float>(targetHeight)};
}

RectInt viewportPixels(const Camera& cam) {
    Rect r = cam.pixelRect();
    int h = cam.targetHeight();
    // Edges are rounded, not sizes, so two viewports sharing an edge at 400.5 both put it at 401
    // and leave no gap.
    int x0 = static_cast<int>(std::lround(r.xMin())), x1 = static_cast<int>(std::lround(r.xMax()));
    int y0 = h - static_cast<int>(std::lround(r.yMax())), y1 = h - static_cast<int>(std::lround(r.yMin()));
    return {x0, y0, x1 - x0, y1 - y0};
}

void drawBatch(Renderer& r, const CanvasBatch& batch, int targetHeight, const std::optional<RectInt>& outer) {
    DrawContext ctx{r, canvasToPixels(targetHeight)};
    // The caller must already have set outer on the renderer; current stands for the clip in force
    // there.
    std::optional<RectInt> current = outer;
    for (const CanvasItem& item : batch.items) {
        Graphic* g = item.graphic;
        if (!g->isActiveAndEnabled()) continue;
        ctx.alpha = item.alpha;
        std::optional<RectInt> clip = outer;
        if (item.clip) {
            RectInt c = toPixelRect(ctx.toPixels, *item.clip);
            clip = clip ? RectInt::intersect(*clip, c) : c;
        }
        if (clip && clip->empty()) continue;
        ctx.clip = clip;
        ctx.applyClip(current);
        g->drawGraphic(ctx);
    }
    // Puts outer back, since the next batch assumes it is set.
    if (current != outer) r.setClip(outer ? &*outer : nullptr);
}

void drawWorld(Renderer& r, Camera& cam, const RectInt& viewport) {
    std::vector<SceneRenderer*> list;
    if (Engine* e = Engine::current())
        e->list(ListId::SceneRenderer).forEach([&](Component* c) {
            auto* s = static_cast<SceneRenderer*>(c);
            // Layer 5 tests bit 1 << 5 = 32; the & 31 keeps the shift below the width of a 32-bit
            // unsigned.
            if (s->isActiveAndEnabled() &&
                (cam.cullingMask & (1u << (static_cast<unsigned>(s->layer) & 31u))) != 0)
                list.push_back(s);
        });
    // Back to front: lower layer, lower order, then larger z first. The sort is stable, so ties
    // keep their list order.
    std::stable_sort(list.begin(), list.end(), [](SceneRenderer* a, SceneRenderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform()->position().z > b->transform()->position().z;
    });
    Rect seen = cam.worldBounds();
    // A turned camera sees more than its upright bounds; grow them to be safe.
    if (cam.transform()->eulerAngles().z != 0) {
        // Bounds of 20 by 10 become 40 by 30, which holds their diagonal of about 22.4 and so
        // every angle about the centre.
        float grow = std::max(seen.width, seen.height);
        seen = Rect(seen.x - grow / 2, seen.y - grow / 2, seen.width + grow, seen.height + grow);
    }
    DrawContext ctx{r, cam.worldToTargetPixels()};
    ctx.clip = viewport;
    for (SceneRenderer* s : list) {
        Rect b = s->worldBounds();
        // Bounds with neither width nor height skip the test, so such a renderer still reaches
        // draw.
        if ((b.width > 0 || b.height > 0) && !b.overlaps(seen)) continue;
        s->draw(ctx);
    }
}

// `screen` stands in for the screen (a supersized capture draws the frame into a texture).
void renderCameraWith(Renderer& r, Camera& cam, const std::vector<CanvasBatch>& batches,
                      RenderTexture* screen = nullptr) {
    RenderTexture* target = cam.targetTexture.get();
    if (target && !target->isCreated()) target->create();
    r.setTarget(target ? target : screen);
    RectInt viewport = viewportPixels(cam);
    if (cam.clearFlags == CameraClearFlags::SolidColor) {
        Color bg = cam.backgroundColor;
        if (target == nullptr) bg.a = 1; // the screen has no transparency
        r.clear(bg, &viewport);
    }
    // Set before any drawing: drawWorld and drawBatch take this clip as already in place.
    r.setClip(&viewport);
    drawWorld(r, cam, viewport);
    for (const CanvasBatch& b : batches)
        if (b.camera == &cam) drawBatch(r, b, cam.targetHeight(), viewport);
    r.setClip(nullptr);
    // The next camera or the overlay batches carry on in the frame's own target.
    if (target) r.setTarget(screen);
}

} // namespace

void RenderPipeline::renderCamera(Renderer& r, Camera& cam) {
    auto batches = collectCanvasBatches();
    renderCameraWith(r, cam, batches);
}

void RenderPipeline::renderFrame(Renderer& r) {
    const PixelSize output = r.screenSize();
    const RectInt area = Screen::fitInto(output);
    r.setScreenArea(area);
    // Layout depends on the screen size, so it follows fitInto and precedes the drawing.
    Canvas::forceUpdateCanvases();
    if (r.takesDraws()) {
        r.beginFrame();
        // The bars round a screen of another shape than the window's are black.
        const bool bars = area.width < output.width || area.height < output.height;
        if (bars) r.clear(Color::black);
        drawFrame(r, {area.width, area.height}, nullptr);
        r.endFrame();
    }
    ScreenCapture::frameRendered(r);
}

void RenderPipeline::redrawFrame(Renderer& r) {
    const PixelSize output = r.screenSize();
    const RectInt area = Screen::areaIn(output);
    r.setScreenArea(area);
    r.beginFrame();
    if (area.width < output.width || area.height < output.height) r.clear(Color::black);
    drawFrame(r, {area.width, area.height}, nullptr);
    r.endFrame();
}

void RenderPipeline::renderFrameInto(Renderer& r, RenderTexture& target) {
    if (!target.isCreated()) target.create();
    // The size changes before the layout and is restored after the drawing, with a second layout
    // so that the canvases fit the real screen again.
    Screen::setSize(target.width(), target.height());
    Canvas::forceUpdateCanvases();
    drawFrame(r, {target.width(), target.height()}, &target);
    r.setTarget(nullptr);
    Screen::fitInto(r.screenSize());
    Canvas::forceUpdateCanvases();
}

void RenderPipeline::drawFrame(Renderer& r, PixelSize screen, RenderTexture* screenTarget) {
    r.setTarget(screenTarget);
    auto batches = collectCanvasBatches();
    // Cameras drawing into textures go first, so the screen shows this frame's pictures of them.
    std::vector<Camera*> cameras = Camera::allCameras();
    // Stable, so both groups keep the order allCameras gave them.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](Camera* c) { return c->targetTexture != nullptr; });
    // What no camera clears is black; a full-screen clear makes that fill unnecessary.
    bool covered = std::any_of(cameras.begin(), cameras.end(), [&](Camera* c) {
        // On an 800 by 600 screen a viewport at 0, 0 of that size covers it; one 400 wide does
        // not, and two such halves do not count together.
        RectInt v = viewportPixels(*c);
        return !c->targetTexture && c->clearFlags == CameraClearFlags::SolidColor && v.x <= 0 && v.y <= 0 &&
               v.x + v.width >= screen.width && v.y + v.height >= screen.height;
    });
    if (!covered) r.clear(Color::black);
    for (Camera* cam : cameras)
        renderCameraWith(r, *cam, batches, screenTarget);
    // Drawn after the cameras have lifted their clips, so these batches lie on top and can reach
    // the whole screen.
    for (const CanvasBatch& b : batches)
        if (b.camera == nullptr) drawBatch(r, b, screen.height, std::nullopt);
    if (Gizmos::overlayEnabled()) {
        Gizmos::collect();
        Gizmos::drawOverlay(r);
    }
}

void RenderSystem::install(Engine& engine, Renderer& renderer) {
    g_renderer = &renderer;
    FontService::setActive(&renderer.fonts());
    renderer.setScreenArea(Screen::fitInto(renderer.screenSize()));
    engine.setRenderHook([&renderer] { RenderPipeline::renderFrame(renderer); });
}

void RenderSystem::uninstall(Engine& engine) {
    // The hook refers to the renderer, so it must be gone before the renderer is destroyed.
    engine.setRenderHook({});
    FontService::setActive(nullptr);
    g_renderer = nullptr;
}

Renderer* RenderSystem::renderer() {
    return g_renderer;
}

} // namespace engine
