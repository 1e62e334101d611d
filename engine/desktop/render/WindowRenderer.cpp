#include "engine/desktop/render/WindowRenderer.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace engine::desktop {

namespace {

// SDL_RENDER_DRIVER in the environment can hand back another renderer than the one asked for.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

bool hasGraphicsDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

WindowRenderer createWindowRenderer(SDL_Window* window, bool vsync) {
    WindowRenderer made;
    if (!hasGraphicsDevice()) {
        // Without this SDL would back the window's surface with an OpenGL texture again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        made.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        made.software = isSoftware(made.renderer);
        if (made.renderer != nullptr) return made;
    }
    made.renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (made.renderer == nullptr) made.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    made.software = isSoftware(made.renderer);
    return made;
}

} // namespace engine::desktop
