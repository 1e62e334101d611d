// The software target's own copies and fills against SDL's software renderer doing the same
// draw on the same pixels: they must agree to within rounding, for every blend mode, tint,
// stretch, mirror and cut the engine uses.

#include "engine/desktop/render/SurfaceBlit.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace engine::desktop;

// Draws the same picture twice and compares the pixels. In the copy and fill tests a fresh Pair
// holds two surfaces with equal backgrounds: SDL's software renderer draws on one, blit::copy or
// blit::fill on the other, and largestDifference allows 2 steps per channel. The SDL side has to
// be flushed before its surface is read. The last test leaves SDL's renderer out and sets a
// clipped blit::copy against an unclipped one, where pixels must match exactly.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr makeSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The pitch counts bytes, so the row offset is added to a byte pointer and only then is x counted
// in 32-bit pixels. Nothing checks the range: x and y must lie inside the surface.
uint32_t& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                       static_cast<size_t>(y) * s->pitch)[x];
}

// A background with every kind of alpha, and a source whose pixels all differ, with
// transparent, half and opaque pixels.
void paintBackground(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // The first matching rule wins: (0,0) gets 0, (1,2) gets 255, and (1,1) falls through
            // to 40 + 1 = 41. The last rule stays within 40..239.
            const uint32_t a = (x * 37 + y * 11) % 5 == 0 ? 0 : (x + y) % 3 == 0 ? 255 : 40 + (x * y) % 200;
            // The modulo keeps each value in its own eight bits. Without it column 39 would give
            // 351 for red and spill into alpha; it wraps to 95.
            at(s, x, y) = a << 24 | static_cast<uint32_t>(x * 9 % 256) << 16 |
                          static_cast<uint32_t>(y * 7 % 256) << 8 | static_cast<uint32_t>((x + y) * 5 % 256);
        }
}
SurfacePtr makeSource() {
    SurfacePtr s = makeSurface(12, 10);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // The sum can pass 255, and the 32-bit shift below then keeps its low eight bits: at
            // (10,8) it is 472, stored as 216.
            const uint32_t a = (x + y) % 4 == 0 ? 0 : (x * y) % 3 == 0 ? 255 : 30 + 17 * (x + 2 * y);
            // Red grows by 20 per column and green by 25 per row, so sampling a neighbouring
            // source pixel shows up well above the tolerance wherever the alpha is high.
            at(s.get(), x, y) = a << 24 | static_cast<uint32_t>(20 * x) << 16 |
                                static_cast<uint32_t>(25 * y) << 8 | static_cast<uint32_t>(200 - 9 * x);
        }
    return s;
}

// The largest difference of any channel of any pixel.
int largestDifference(SDL_Surface* a, SDL_Surface* b, std::string& where) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            for (int shift : {0, 8, 16, 24}) {
                // Both channels become signed before the subtraction, since an unsigned difference
                // would wrap instead of going negative.
                int d = std::abs(static_cast<int>((at(a, x, y) >> shift) & 255) -
                                 static_cast<int>((at(b, x, y) >> shift) & 255));
                // Strictly greater, so where names the first pixel with the worst difference and
                // stays untouched when the surfaces are equal.
                if (d > worst) {
                    worst = d;
                    where =
                        std::to_string(x) + "," + std::to_string(y) + " channel " + std::to_string(shift / 8);
                }
            }
    return worst;
}

// SDL's own drawing onto one copy of the background, ours onto another.
struct Pair {
    SurfacePtr sdlSide = makeSurface(40, 30);
    SurfacePtr ours = makeSurface(40, 30);
    SDL_Renderer* renderer = nullptr;
    Pair() {
        paintBackground(sdlSide.get());
        paintBackground(ours.get());
        // The renderer draws straight into sdlSide's pixels and doesn't own that surface.
        renderer = SDL_CreateSoftwareRenderer(sdlSide.get());
    }
    // The destructor body runs before the members are freed, so the renderer goes while its
    // surface still exists.
    ~Pair() { SDL_DestroyRenderer(renderer); }
};

struct CopyCase {
    const char* name;
    // Either rectangle may reach outside its surface: a from starting at column 6 with width 12
    // has pixels only in columns 6..11 of the 12-wide source.
    SDL_Rect from, to;
    SDL_RendererFlip flip;
    SDL_Color tint;
    SDL_BlendMode mode;
    bool clipped; // cut by a clip rectangle as well as by the surface's edges
};

TEST(SurfaceBlit, CopiesLikeSdlsSoftwareRenderer) {
    const SDL_Color white{255, 255, 255, 255}, tinted{200, 120, 255, 170};
    const CopyCase cases[] = {
        {"unscaled", {0, 0, 12, 10}, {5, 4, 12, 10}, SDL_FLIP_NONE, white, SDL_BLENDMODE_BLEND, false},
        {"unscaled part, tinted",
         {2, 1, 7, 6},
         {3, 3, 7, 6},
         SDL_FLIP_NONE,
         tinted,
         SDL_BLENDMODE_BLEND,
         true},
        {"stretched", {1, 2, 5, 4}, {2, 3, 31, 17}, SDL_FLIP_NONE, white, SDL_BLENDMODE_BLEND, false},
        {"shrunk, tinted", {0, 0, 12, 10}, {6, 6, 7, 5}, SDL_FLIP_NONE, tinted, SDL_BLENDMODE_BLEND, false},
        {"stretched past the edges",
         {0, 0, 12, 10},
         {-7, -5, 50, 37},
         SDL_FLIP_NONE,
         tinted,
         SDL_BLENDMODE_BLEND,
         false},
        {"added", {0, 0, 12, 10}, {4, 2, 20, 15}, SDL_FLIP_NONE, tinted, SDL_BLENDMODE_ADD, false},
        {"replaced", {0, 0, 12, 10}, {4, 2, 12, 10}, SDL_FLIP_NONE, white, SDL_BLENDMODE_NONE, true},
        {"replaced stretched, tinted",
         {3, 3, 6, 5},
         {1, 1, 25, 9},
         SDL_FLIP_NONE,
         tinted,
         SDL_BLENDMODE_NONE,
         false},
        {"mirrored", {0, 0, 12, 10}, {8, 5, 12, 10}, SDL_FLIP_HORIZONTAL, white, SDL_BLENDMODE_BLEND, false},
        {"upside down, stretched",
         {0, 0, 12, 10},
         {8, 5, 24, 15},
         SDL_FLIP_VERTICAL,
         tinted,
         SDL_BLENDMODE_BLEND,
         false},
        {"source reaching past its picture",
         {6, 5, 12, 10},
         {2, 2, 9, 9},
         SDL_FLIP_NONE,
         white,
         SDL_BLENDMODE_BLEND,
         false},
    };
    // Covers x 4..23 and y 3..16, so a copy to {3,3,7,6} loses its first column and one to
    // {4,2,12,10} its first row.
    const SDL_Rect clip{4, 3, 20, 14};
    SurfacePtr source = makeSource();
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case, so that no case blends over the result of the one before.
        Pair p;
        SDL_Texture* t = SDL_CreateTextureFromSurface(p.renderer, source.get());
        ASSERT_NE(t, nullptr);
        // Blend mode and tint are state of the texture in SDL but arguments of blit::copy, so they
        // are set here before the draw.
        SDL_SetTextureBlendMode(t, c.mode);
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        if (c.clipped) SDL_RenderSetClipRect(p.renderer, &clip);
        if (c.flip == SDL_FLIP_NONE)
            SDL_RenderCopy(p.renderer, t, &c.from, &c.to);
        else
            SDL_RenderCopyEx(p.renderer, t, &c.from, &c.to, 0, nullptr, c.flip);
        // SDL may queue draw commands; the flush makes sure they have reached the surface before
        // its pixels are compared.
        SDL_RenderFlush(p.renderer);
        SDL_DestroyTexture(t);

        blit::copy(p.ours.get(), blit::drawableArea(p.ours.get(), c.clipped ? &clip : nullptr), source.get(),
                   c.from, c.to, c.flip, c.tint, c.mode);
        std::string where;
        EXPECT_LE(largestDifference(p.sdlSide.get(), p.ours.get(), where), 2) << "at " << where;
    }
}

TEST(SurfaceBlit, FillsLikeSdlsSoftwareRenderer) {
    struct FillCase {
        const char* name;
        SDL_Rect area;
        SDL_Color color;
        SDL_BlendMode mode;
        bool clipped;
    } cases[] = {
        {"laid over", {3, 2, 30, 20}, {10, 200, 90, 120}, SDL_BLENDMODE_BLEND, false},
        {"opaque, cut by the clip", {-5, -5, 60, 60}, {250, 20, 30, 255}, SDL_BLENDMODE_BLEND, true},
        {"added", {0, 0, 40, 30}, {90, 40, 200, 150}, SDL_BLENDMODE_ADD, false},
        {"replaced", {7, 7, 9, 9}, {1, 2, 3, 60}, SDL_BLENDMODE_NONE, true},
        {"invisible", {0, 0, 40, 30}, {255, 255, 255, 0}, SDL_BLENDMODE_BLEND, false},
    };
    const SDL_Rect clip{4, 3, 20, 14};
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p;
        if (c.clipped) SDL_RenderSetClipRect(p.renderer, &clip);
        // A fill takes its blend mode and colour from the renderer's draw state, so both must be
        // set before the rectangle is drawn.
        SDL_SetRenderDrawBlendMode(p.renderer, c.mode);
        SDL_SetRenderDrawColor(p.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRect(p.renderer, &c.area);
        SDL_RenderFlush(p.renderer);

        blit::fill(p.ours.get(), blit::drawableArea(p.ours.get(), c.clipped ? &clip : nullptr), c.area,
                   c.color, c.mode);
        std::string where;
        EXPECT_LE(largestDifference(p.sdlSide.get(), p.ours.get(), where), 2) << "at " << where;
    }
}

// A mask cutting into a stretched picture shows the same pixels it would show uncut.
TEST(SurfaceBlit, ACutStretchedCopyKeepsItsSampling) {
    SurfacePtr source = makeSource();
    SurfacePtr whole = makeSurface(40, 30), cut = makeSurface(40, 30);
    paintBackground(whole.get());
    paintBackground(cut.get());
    // The picture is cut on all four sides. Column 5 lies 8 columns into to, which is 8 * 9 / 37,
    // about two source columns into from; a copy that restarted its sampling at the clip's edge
    // would show the wrong column there.
    const SDL_Rect from{1, 1, 9, 7}, to{-3, 2, 37, 23}, clip{5, 6, 11, 9};
    const SDL_Color tint{255, 255, 255, 255};
    blit::copy(whole.get(), blit::drawableArea(whole.get(), nullptr), source.get(), from, to, SDL_FLIP_NONE,
               tint, SDL_BLENDMODE_BLEND);
    blit::copy(cut.get(), blit::drawableArea(cut.get(), &clip), source.get(), from, to, SDL_FLIP_NONE, tint,
               SDL_BLENDMODE_BLEND);
    SurfacePtr background = makeSurface(40, 30);
    paintBackground(background.get());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Half-open on both axes: x 5..15 and y 6..14 count as inside.
            const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            // Outside the clip the background must be untouched. The assertion ends the test at
            // the first wrong pixel instead of reporting up to 1200 of them.
            ASSERT_EQ(at(cut.get(), x, y), inside ? at(whole.get(), x, y) : at(background.get(), x, y))
                << x << "," << y;
        }
}

} // namespace
