#pragma once
// The SDL_Renderer back end: a window's renderer or a software renderer drawing into a surface.
//
// Pictures are rasterised by SDL2_image at the size they are drawn and cached per size (plus
// greyed and silhouette variants made on demand); each text block is rendered by SDL2_ttf once
// into one texture, found again by its content key, and tinted; textures upload on first use and
// again after Texture2D::apply(). Caches drop what has not been drawn for a while, and what was
// used least recently once they pass their byte budgets. Upright quads and the pieces of upright nine-slices
// take SDL_RenderCopy (on a memory surface, the engine's own copies), everything else
// SDL_RenderGeometry.

#include "engine/core/render/Renderer.h"
#include "engine/desktop/render/SdlFontService.h"
#include "engine/desktop/render/SvgRasterWorker.h"

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::desktop {

class SdlRenderer : public Renderer {
public:
    // Draws with `renderer`, which it does not own and which must outlive it.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }

    FontService& fonts() override { return fonts_; }
    PixelSize screenSize() const override;
    void setScreenArea(const RectInt& area) override;
    void beginFrame() override;
    void endFrame() override;
    void setTarget(RenderTexture* target) override;
    PixelSize targetSize() const override;
    void clear(Color color, const RectInt* area) override;
    void setClip(const RectInt* clip) override;
    void drawGeometry(const DrawSource& source, std::span<const Vertex> vertices,
                      std::span<const int> indices, const DrawStyle& style) override;
    void drawQuad(const DrawSource& source, const Quad& quad, const DrawStyle& style) override;
    void drawSliced(const DrawSource& source, const SlicedQuad& sliced, const DrawStyle& style) override;
    void drawText(const TextDraw& text) override;
    bool readPixels(PixelBuffer& out) override;
    // The pixels of a render texture (its content as last drawn).
    bool readPixels(RenderTexture& texture, PixelBuffer& out);

    struct CacheStats {
        size_t pictures = 0;
        size_t textRuns = 0; // text blocks
        size_t bytes = 0;
        size_t textBytes = 0;
        uint64_t rasterisations = 0;
        uint64_t textRenders = 0;
    };
    CacheStats cacheStats() const;
    // Rasterises pictures missing from the cache on background threads instead of in the draw
    // that first asks for them (for a window: a new screen's pictures would otherwise hold up
    // its first frame). Until a picture is ready it is drawn from the nearest size already
    // cached, or not at all. Off by default: headless frames must come out the same every run.
    void rasteriseInBackground(int threads);
    // For SDL's software renderer of a window: draws straight onto the window's own surface, as
    // the software frames do onto theirs, instead of through SDL's blitters. The surface is
    // looked up each frame (SDL makes a new one when the window changes size); one of another
    // layout than 32-bit ARGB or XRGB is drawn through SDL.
    void drawStraightOntoWindow(SDL_Window* window) { window_ = window; }
    // Pictures asked for in the background and not yet in the cache.
    size_t picturesOnTheWay() const { return pending_.size(); }
    // Frames an unused cache entry survives.
    int cacheFrames = 180;
    size_t cacheBudgetBytes = 96u << 20;
    // Text changes every frame on a HUD; its blocks stay within this.
    size_t textCacheBudgetBytes = 8u << 20;

protected:
    // Frees every cached texture now and cuts loose the natives of textures that outlive this
    // renderer; for owners that destroy the SDL renderer before this object.
    void releaseCaches();
    // The screen is this memory surface (which outlives the renderer): cached pictures and texts
    // keep their pixels, and what is drawn onto the screen from them, and colour fills, are
    // written straight onto it, far faster than SDL's software blitters tint and stretch.
    // Render textures and textures still draw through SDL.
    void drawStraightInto(SDL_Surface* screen) { straight_ = screen; }

private:
    enum class Variant { Normal, Greyed, Silhouette };
    struct Cached {
        // Drawing straight, the pixels are kept and the texture is made only when SDL draws it.
        mutable SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        int width = 0;
        int height = 0;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        int dx = 0, dy = 0; // text blocks: the top-left corner from the first line's
        // Every pixel fully covered (a backdrop): drawn untinted, it needs no blending.
        bool opaque = false;
    };
    // Makes the entry's texture from the surface, which it frees or keeps as the entry's pixels.
    void upload(Cached& entry, SDL_Surface* s);
    static void release(Cached& entry);
    static bool drawable(const Cached& e) { return e.texture != nullptr || e.pixels != nullptr; }
    // The entry's SDL texture, made from its pixels when it has none yet.
    SDL_Texture* sdlTexture(const Cached& entry);
    // The screen surface when this draw may go straight onto it (nullptr: through SDL).
    SDL_Surface* straightTarget();
    SDL_Rect drawableArea() const;
    // The screen as the straight draws see it: the game's part of it.
    SDL_Surface* straightScreen() const { return areaView_ ? areaView_ : straight_; }
    void applyScreenViewport();
    const Cached* picture(const Picture& p, int w, int h, Variant v);
    SDL_Texture* textureOf(const Texture& t, Variant v);
    struct SourceTexture {
        SDL_Texture* texture = nullptr; // none when the source cannot be drawn
        SDL_Texture* silhouette = nullptr;
        const SDL_Surface* pixels = nullptr; // instead of the textures, when drawing straight
        const SDL_Surface* silhouettePixels = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
        bool empty() const { return texture == nullptr && pixels == nullptr; }
        bool hasSilhouette() const { return silhouette != nullptr || silhouettePixels != nullptr; }
    };
    // The texture a source draws with and, when asked for and the source is a picture, its
    // silhouette for mixing in an overlay; their pixels instead when `straight` and the draw can
    // go straight onto the screen.
    SourceTexture sourceTexture(const DrawSource& source, bool greyed, bool withSilhouette,
                                bool straight = false);
    struct Piece {
        SDL_Rect src;
        SDL_Rect dst;
    };
    // Copies source rectangles onto upright target rectangles with the style's tint and overlay.
    void blitPieces(const SourceTexture& st, std::span<const Piece> pieces, SDL_RendererFlip flip,
                    const DrawStyle& style);
    // The text's block, rendered when missing; white when `uniform`, to be tinted.
    const Cached* textBlock(const TextDraw& text, uint64_t key, bool uniform);
    // Wholly outside the current target, where drawing it would change no pixel.
    bool outsideTarget(const TextDraw& text) const;
    void evict(bool all);
    void drawTextured(SDL_Texture* tex, int texW, int texH, std::span<const Vertex> vertices,
                      std::span<const int> indices, Color tint, BlendMode blend);

    SDL_Renderer* renderer_;
    SdlFontService fonts_;
    std::shared_ptr<int> alive_;
    RenderTexture* target_ = nullptr;
    SDL_Surface* straight_ = nullptr;
    SDL_Window* window_ = nullptr;
    // Takes the window's surface as the screen (see drawStraightOntoWindow); true when it changed.
    bool followWindowSurface();
    // The game's part of the screen when it has bars round it, and drawing straight, a surface
    // sharing the screen surface's pixels of that part.
    std::optional<SDL_Rect> area_;
    SDL_Surface* areaView_ = nullptr;
    std::optional<SDL_Rect> clip_; // as given to SDL
    uint64_t frame_ = 0;
    uint64_t rasterisations_ = 0;
    uint64_t textRenders_ = 0;
    std::unordered_map<uint64_t, Cached> pictures_; // by picture, size and variant
    size_t pictureBytes_ = 0;
    // Takes what the background threads have finished into the picture cache.
    void collectRasters();
    std::unique_ptr<SvgRasterWorker> worker_;
    std::unordered_set<uint64_t> pending_; // keys asked of the worker
    // The key of the size last cached, by picture and variant, to stand in while another size
    // is on its way.
    std::unordered_map<uint64_t, uint64_t> latestSize_;
    // Text blocks by content key, most recently drawn first.
    std::list<std::pair<uint64_t, Cached>> blocks_;
    std::unordered_map<uint64_t, std::list<std::pair<uint64_t, Cached>>::iterator> blockIndex_;
    size_t blockBytes_ = 0;
    std::vector<SDL_Vertex> scratch_;
};

} // namespace engine::desktop
