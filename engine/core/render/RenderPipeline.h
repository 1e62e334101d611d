#pragma once
// One frame's drawing: canvases are sized and laid out, then every enabled camera (by depth)
// clears its viewport and draws the world renderers it sees and the canvases it owns; overlay
// canvases come last, on the screen. RenderSystem makes this the engine's render hook.

#include "engine/core/render/RectInt.h"

namespace engine {

class Camera;
class Engine;
class Renderer;
class RenderTexture;

class RenderPipeline {
public:
    static void renderFrame(Renderer& renderer);
    // The whole frame drawn into a texture as if it were a screen of the texture's size (the
    // canvases are laid out for that size and back again afterwards).
    static void renderFrameInto(Renderer& renderer, RenderTexture& target);
    // Draws the frame again as it is laid out now, with no layout pass and no screenshot: for a
    // second renderer that keeps a copy of the screen.
    static void redrawFrame(Renderer& renderer);
    // Draws one camera now (also a disabled one, as for a render-texture snapshot).
    static void renderCamera(Renderer& renderer, Camera& camera);

private:
    // nullptr: the screen.
    static void drawFrame(Renderer& renderer, PixelSize screen, RenderTexture* screenTarget);
};

class RenderSystem {
public:
    // Draws every frame of the engine with the renderer and measures all text with its fonts.
    // The renderer must outlive the installation (uninstall, or the engine's end).
    static void install(Engine& engine, Renderer& renderer);
    static void uninstall(Engine& engine);
    static Renderer* renderer();
};

} // namespace engine
