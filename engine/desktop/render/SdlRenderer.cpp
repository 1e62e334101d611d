/*
 * Draws quads, nine-piece frames, triangle meshes and text through an SDL_Renderer, or straight
 * into the window's surface when setScreenArea found one it can use. Vector pictures are
 * rasterised per size and variant, texts are composed into blocks, and both sit in caches stamped
 * with the frame number; endFrame throws out what is stale or over budget. beginFrame must come
 * first in a frame, as it advances that number and takes in finished background rasters. A direct
 * draw first flushes what SDL has queued, which keeps the two paths in order.
 */
#include "engine/desktop/render/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/Texture.h"
#include "engine/desktop/render/SurfaceBlit.h"
#include "engine/desktop/render/SvgRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::desktop {
namespace {

// What the SDL back end keeps on a texture. It frees its SDL textures only while the renderer
// that made them exists; SDL frees them with the renderer otherwise.
struct SdlNative : NativeTexture {
    // Expires when the renderer drops its alive_ token; a texture that outlives the renderer then
    // leaves SDL alone in the destructor.
    std::weak_ptr<int> owner;
    // Only compared, to tell which SdlRenderer made this native.
    const void* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
    // The content version last uploaded; when the texture reports another one, textureOf uploads
    // again.
    uint64_t version = 0;
    int width = 0;
    int height = 0;
    ~SdlNative() override {
        if (owner.expired()) return;
        if (texture) SDL_DestroyTexture(texture);
        if (grey) SDL_DestroyTexture(grey);
    }
};

// SDL's software blitters have their fast blending paths for ARGB8888 onto ARGB8888, so every
// texture (and the software screen) uses it.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// The surface stays with the caller, and only the converted copy is freed here. If the conversion
// fails, SDL gets the surface as it is.
SDL_Texture* textureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
    if (s->format->format == kFormat) return SDL_CreateTextureFromSurface(r, s);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kFormat, 0);
    if (converted == nullptr) return SDL_CreateTextureFromSurface(r, s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, converted);
    SDL_FreeSurface(converted);
    return t;
}

// Rounds half away from zero like std::lround, without the library call (these run for every
// corner of every draw). Exact through double; what is no number or far off screen gives 0.
int roundi(float v) {
    double d = v;
    // Written so that NaN fails too, as both comparisons are false for it. Past this test the cast
    // cannot overflow: 2.5 gives 3 and -2.5 gives -3.
    if (!(d > -2e9 && d < 2e9)) return 0;
    return static_cast<int>(d >= 0 ? d + 0.5 : d - 0.5);
}

// 0.5 becomes 127.5 and so 128; values outside 0 to 1 are clamped first, so the cast cannot wrap.
Uint8 byte(float v) {
    return static_cast<Uint8>(roundi(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
SDL_BlendMode sdlBlend(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
Color greyOf(Color c) {
    float g = c.grayscale();
    return {g, g, g, c.a};
}
// lerp(c, overlay, k) in colour; c keeps its own alpha.
Color towardsOverlay(Color c, Color overlay, float k) {
    return Color{c.r + (overlay.r - c.r) * k, c.g + (overlay.g - c.g) * k, c.b + (overlay.b - c.b) * k, c.a};
}
// lerp(picture * tint, overlay, k) in two passes: the picture at (1 - k), then the overlay colour
// added through the picture's silhouette at k.
Color pictureShare(Color tint, float k) {
    // With k at 0.25, a picture value of 0.8, a white tint and an overlay of 0.4, this pass gives
    // 0.6 and the additive one 0.1: together 0.7, the same as the lerp. Alpha stays, so the shape
    // covers the background as before.
    return Color{tint.r * (1 - k), tint.g * (1 - k), tint.b * (1 - k), tint.a};
}
// k goes into the alpha because additive blending multiplies the colour by it. The overlay's own
// alpha is not used, as the callers have already taken k from it.
Color overlayShare(Color tint, Color overlay, float k) {
    return Color{overlay.r, overlay.g, overlay.b, tint.a * k};
}
// A colour drawn without a source: the grey and the overlay mix apply to the colour itself.
Color plainColour(Color c, const DrawStyle& style, float k) {
    // The grey comes first, so that the overlay mixed in afterwards keeps its colour.
    if (style.greyed) c = greyOf(c);
    return k > 0 ? towardsOverlay(c, style.overlay, k) : c;
}

// Turns the pixels into greys by luminance, or into plain white for a silhouette, and leaves alpha
// alone so the outline stays. Pure red becomes 76 (0.299 * 255 = 76.2). It must run before upload,
// which may convert the surface to another byte order.
void recolour(SDL_Surface* s, bool greyed) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4; // RGBA32: r, g, b, a in memory
            if (greyed) {
                Uint8 g = static_cast<Uint8>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
                p[0] = p[1] = p[2] = g;
            } else {
                p[0] = p[1] = p[2] = 255;
            }
        }
    }
    SDL_UnlockSurface(s);
}

// Picture rasters above this size come in steps, so a slowly growing picture is not
// rasterised anew every frame.
int quantise(int v) {
    // 257 becomes 264 and 300 becomes 304, while sizes up to 256 are kept exactly. The bound of
    // 4096 also keeps a side within the 13 bits that picture gives it in the cache key.
    v = std::clamp(v, 1, 4096);
    return v <= 256 ? v : (v + 7) / 8 * 8;
}

} // namespace

// The value behind alive_ means nothing: the natives hold it weakly and ask only whether it has
// expired.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<int>(0)) {}

// Must run while the SDL_Renderer still exists, since the caches destroy textures made by it.
// areaView_ is a view of the window's pixels, so freeing it leaves the pixels themselves alone.
SdlRenderer::~SdlRenderer() {
    worker_.reset();
    releaseCaches();
    if (areaView_) SDL_FreeSurface(areaView_);
}

// Zero or fewer threads goes back to rasterising within the draw. The pending keys are forgotten
// with the old worker; otherwise picture would take them for submitted and wait for results that
// no longer come.
void SdlRenderer::rasteriseInBackground(int threads) {
    worker_ = threads > 0 ? std::make_unique<SvgRasterWorker>(threads) : nullptr;
    pending_.clear();
}

void SdlRenderer::releaseCaches() {
    evict(true);
    alive_.reset(); // textures still holding natives no longer touch SDL
}

PixelSize SdlRenderer::screenSize() const {
    int w = 0, h = 0;
    SDL_Texture* saved = SDL_GetRenderTarget(renderer_);
    if (saved == nullptr) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else {
        // The output size reads the current target; ask for the screen's.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_SetRenderTarget(renderer_, saved);
    }
    return {w, h};
}

// True when the surface to draw on has changed. SDL can replace a window's surface, for example on
// a resize, so the pointer is fetched anew each time. A surface in any but the two 32-bit formats
// counts as none, and drawing then goes through SDL.
bool SdlRenderer::followWindowSurface() {
    if (window_ == nullptr) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
        surface->format->format != SDL_PIXELFORMAT_RGB888)
        surface = nullptr;
    if (surface == straight_) return false;
    straight_ = surface;
    return true;
}

void SdlRenderer::setScreenArea(const RectInt& area) {
    const bool newScreen = followWindowSurface();
    const PixelSize out = screenSize();
    const RectInt whole{0, 0, out.width, out.height};
    // An area that covers the whole screen, or misses it, is stored as none. Any other is cut to
    // the screen, which the pointer into the pixels below depends on.
    const RectInt inside = RectInt::intersect(area, whole);
    std::optional<SDL_Rect> wanted;
    if (!inside.empty() && !(inside == whole))
        wanted = SDL_Rect{inside.x, inside.y, inside.width, inside.height};
    const bool same = wanted.has_value() == area_.has_value() &&
                      (!wanted || (wanted->x == area_->x && wanted->y == area_->y && wanted->w == area_->w &&
                                   wanted->h == area_->h));
    // A new window surface calls for a new view even when the area is the same, as the old view
    // points into the old pixels.
    if (!same || newScreen) {
        area_ = wanted;
        if (areaView_) SDL_FreeSurface(areaView_);
        areaView_ = nullptr;
        if (straight_ && area_ && straight_->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(straight_)) {
            // The view shares the surface's memory and pitch, with (0, 0) at the area's corner.
            // With a pitch of 3200 bytes an area at (100, 20) starts 20 * 3200 + 100 * 4 = 64400
            // bytes in.
            auto* first = static_cast<Uint8*>(straight_->pixels) +
                          static_cast<size_t>(area_->y) * straight_->pitch +
                          static_cast<size_t>(area_->x) * 4;
            areaView_ = SDL_CreateRGBSurfaceWithFormatFrom(first, area_->w, area_->h, 32, straight_->pitch,
                                                           straight_->format->format);
        }
    }
    // SDL puts the viewport back to the whole window when the window changes size.
    if (target_ == nullptr) applyScreenViewport();
}

// The clip is set again after the viewport, because SDL takes it relative to the viewport's
// corner.
void SdlRenderer::applyScreenViewport() {
    SDL_RenderSetViewport(renderer_, area_ ? &*area_ : nullptr);
    if (clip_)
        SDL_RenderSetClipRect(renderer_, &*clip_);
    else
        SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::beginFrame() {
    // Advanced before the rasters are collected, so that they are stamped with this frame and
    // endFrame keeps them even if nothing has drawn them yet.
    ++frame_;
    if (worker_) collectRasters();
}

void SdlRenderer::endFrame() {
    evict(false);
}

void SdlRenderer::setTarget(RenderTexture* target) {
    SDL_Texture* t = target ? textureOf(*target, Variant::Normal) : nullptr;
    // When the target's texture cannot be made the old target stays in place; the readPixels that
    // takes a texture compares target_ to notice this.
    if (target && t == nullptr) return;
    target_ = target;
    SDL_SetRenderTarget(renderer_, t);
    if (target == nullptr && area_) applyScreenViewport();
}

PixelSize SdlRenderer::targetSize() const {
    if (target_) return {target_->width(), target_->height()};
    if (area_) return {area_->w, area_->h};
    return screenSize();
}

void SdlRenderer::clear(Color color, const RectInt* area) {
    SDL_Color c = sdlColor(color);
    // Passing no clip matches the way through SDL below: clearing a rectangle covers it whatever
    // clip is set.
    if (SDL_Surface* screen = straightTarget(); screen && area) {
        blit::fill(screen, blit::drawableArea(screen, nullptr), {area->x, area->y, area->width, area->height},
                   c, SDL_BLENDMODE_NONE);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Without blending, a transparent colour replaces what is there instead of leaving it as it
    // was.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (area == nullptr) {
        SDL_RenderClear(renderer_);
        return;
    }
    // The clip is lifted for the fill and put back afterwards, so the draws that follow still obey
    // it.
    SDL_Rect clip;
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect r{area->x, area->y, area->width, area->height};
    SDL_RenderFillRect(renderer_, &r);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::setClip(const RectInt* clip) {
    if (clip == nullptr) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1}; // nothing may show; SDL reads an empty rect as "no clip"
    // Kept here as well, for direct drawing, which SDL's own clip does not reach, and for
    // applyScreenViewport, which sets it again.
    clip_ = r;
    SDL_RenderSetClipRect(renderer_, &r);
}

namespace {

// A false answer costs only speed, while a wrong true would lose transparency; so a surface that
// cannot be read as plain 32-bit pixels counts as not opaque. One pixel with alpha 254 is enough
// for a no.
bool everyPixelOpaque(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

} // namespace

// Takes ownership of s: it either stays in entry.pixels for direct drawing or is freed once its
// texture is made. The caller adds entry.bytes to the total of its cache.
void SdlRenderer::upload(Cached& entry, SDL_Surface* s) {
    // Direct drawing needs pixels in kFormat. If the conversion fails, s is still whole and
    // becomes a texture below.
    if (straight_ && s->format->format != kFormat) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kFormat, 0)) {
            SDL_FreeSurface(s);
            s = converted;
        }
    }
    entry.opaque = everyPixelOpaque(s);
    entry.width = s->w;
    entry.height = s->h;
    entry.bytes = static_cast<size_t>(s->w) * s->h * 4;
    if (straight_ && s->format->format == kFormat && !SDL_MUSTLOCK(s)) {
        // Its SDL texture is made only if it is ever drawn through SDL (sdlTexture).
        entry.pixels = s;
        return;
    }
    entry.texture = textureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
}

// Either pointer may be null, and an entry that was drawn both ways holds both. bytes is left as
// it was, because evict subtracts it from the text total after this call.
void SdlRenderer::release(Cached& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
    entry.texture = nullptr;
    entry.pixels = nullptr;
}

// The surface for direct drawing, or null when the draw has to go through SDL: no usable window
// surface, a render texture as the target, or an area without a view. Ask for it just before
// writing, as work queued in SDL after the flush would land on top later.
SDL_Surface* SdlRenderer::straightTarget() {
    if (straight_ == nullptr || target_ != nullptr) return nullptr;
    if (area_ && areaView_ == nullptr) return nullptr; // a screen SDL cannot share: through SDL
    SDL_RenderFlush(renderer_);                        // what SDL still holds lands first
    return straightScreen();
}

SDL_Rect SdlRenderer::drawableArea() const {
    return blit::drawableArea(straightScreen(), clip_ ? &*clip_ : nullptr);
}

namespace {

// The picture and variant of a cache key, whatever its size.
uint64_t identityOf(uint64_t key) {
    // Drops the 26 size bits in the middle and closes the gap, so one picture in one variant gives
    // the same value at 100 x 50 and at 200 x 100.
    return ((key >> 28) << 2) | (key & 3);
}

} // namespace

// Looks a raster up by picture, size and variant, and makes it when it is missing: at once without
// a worker, otherwise in the background. Until that is done the last finished size of the same
// picture stands in, or null is returned if there is none, and callers then leave the picture out.
const SdlRenderer::Cached* SdlRenderer::picture(const Picture& p, int w, int h, Variant v) {
    w = quantise(w);
    h = quantise(h);
    // Two bits of variant, 13 of height, 13 of width, then the serial. A side needs 13 bits
    // because quantise lets 4096 through, one more than 12 bits can hold.
    const uint64_t key = (p.serial() << 28) | (static_cast<uint64_t>(w) << 15) |
                         (static_cast<uint64_t>(h) << 2) | static_cast<uint64_t>(v);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) {
        it->second.lastUsed = frame_;
        // A failed raster is stored as an entry with nothing to draw, so that a broken picture is
        // not rasterised again at every draw.
        return drawable(it->second) ? &it->second : nullptr;
    }
    if (worker_) {
        // insert succeeds once per key, so a picture drawn in every frame is submitted once while
        // its raster is under way.
        if (pending_.insert(key).second)
            worker_->submit(
                {key, identityOf(key), std::string(p.svg()), p.nativeSize().x, p.nativeSize().y, w, h});
        auto latest = latestSize_.find(identityOf(key));
        if (latest == latestSize_.end()) return nullptr;
        auto standIn = pictures_.find(latest->second);
        if (standIn == pictures_.end() || !drawable(standIn->second)) return nullptr;
        standIn->second.lastUsed = frame_;
        return &standIn->second;
    }
    Cached entry;
    entry.lastUsed = frame_;
    SDL_Surface* s = rasteriseSvg(p.svg(), p.nativeSize().x, p.nativeSize().y, w, h);
    ++rasterisations_;
    if (s != nullptr) {
        if (v != Variant::Normal) recolour(s, v == Variant::Greyed);
        upload(entry, s);
    }
    auto& stored = pictures_[key] = entry;
    pictureBytes_ += entry.bytes;
    latestSize_[identityOf(key)] = key;
    return drawable(stored) ? &stored : nullptr;
}

void SdlRenderer::collectRasters() {
    worker_->collect([this](SvgRasterWorker::Done&& done) {
        // Taken off the pending set before anything else, even for a replaced size; otherwise
        // picture would not submit that key again.
        pending_.erase(done.key);
        // A replaced size is asked for again if it is still drawn.
        if (done.replaced) return;
        ++rasterisations_;
        if (!done.error.empty()) Log::error("SvgRaster: cannot rasterise a picture: " + done.error);
        Cached entry;
        entry.lastUsed = frame_;
        if (done.surface != nullptr) {
            // The low two bits of the key are the variant, as picture packed them.
            const auto v = static_cast<Variant>(done.key & 3);
            if (v != Variant::Normal) recolour(done.surface, v == Variant::Greyed);
            upload(entry, done.surface);
        }
        // An entry already under this key gives back its bytes and its surface or texture first,
        // since overwriting it would leak them and leave the total too high.
        auto& stored = pictures_[done.key];
        pictureBytes_ -= stored.bytes;
        release(stored);
        stored = entry;
        pictureBytes_ += entry.bytes;
        latestSize_[identityOf(done.key)] = done.key;
    });
}

// Returns the SDL texture for a Texture, made at first use and kept on the texture itself as an
// SdlNative. A native made by another renderer, left from before its caches were released, or of
// another size is replaced. Null means that SDL could not create one.
SDL_Texture* SdlRenderer::textureOf(const Texture& t, Variant v) {
    auto* native = dynamic_cast<SdlNative*>(t.native());
    bool mine = native && native->renderer == this && !native->owner.expired() &&
                native->width == t.width() && native->height == t.height();
    const auto* rt = dynamic_cast<const RenderTexture*>(&t);
    if (!mine) {
        auto fresh = std::make_unique<SdlNative>();
        fresh->owner = alive_;
        fresh->renderer = this;
        fresh->width = t.width();
        fresh->height = t.height();
        fresh->texture =
            SDL_CreateTexture(renderer_, kFormat, rt ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                              t.width(), t.height());
        if (fresh->texture == nullptr) {
            Log::error(std::string("SdlRenderer: cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
        if (rt) {
            // A new target starts transparent.
            SDL_Texture* saved = SDL_GetRenderTarget(renderer_);
            // Clearing works on SDL's current target, so that is switched and put back; a texture
            // made in the middle of a frame must not redirect the draws after it.
            SDL_SetRenderTarget(renderer_, fresh->texture);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_SetRenderTarget(renderer_, saved);
            fresh->version = t.contentVersion();
        }
        // The bare pointer is taken before the move; from there on the texture owns the native.
        native = fresh.get();
        t.setNative(std::move(fresh));
    }
    SDL_ScaleMode scale = t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    // Set on each call, so a changed filterMode takes effect without a new upload.
    SDL_SetTextureScaleMode(native->texture, scale);
    if (const auto* t2 = dynamic_cast<const Texture2D*>(&t); t2 && native->version != t.contentVersion()) {
        const PixelBuffer& px = t2->pixels();
        std::vector<uint32_t> converted(px.pixels.size());
        SDL_ConvertPixels(px.width, px.height, SDL_PIXELFORMAT_RGBA32, px.pixels.data(), px.width * 4,
                          kFormat, converted.data(), px.width * 4);
        SDL_UpdateTexture(native->texture, nullptr, converted.data(), px.width * 4);
        native->version = t.contentVersion();
        // The grey copy was made from the old pixels; once it is dropped, the next greyed draw
        // makes a new one.
        if (native->grey) {
            SDL_DestroyTexture(native->grey);
            native->grey = nullptr;
        }
    }
    // The grey copy is made from a Texture2D's pixels. A render texture has none to offer and
    // comes back in its own colours, as does a texture whose grey copy could not be made.
    if (v == Variant::Greyed && !rt) {
        if (native->grey == nullptr) {
            const PixelBuffer& px = static_cast<const Texture2D&>(t).pixels();
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, px.width, px.height, 32, SDL_PIXELFORMAT_RGBA32);
            if (s) {
                for (int y = 0; y < px.height; ++y)
                    std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                                px.pixels.data() + static_cast<size_t>(y) * px.width,
                                static_cast<size_t>(px.width) * 4);
                recolour(s, true);
                native->grey = textureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
                if (native->grey) SDL_SetTextureBlendMode(native->grey, SDL_BLENDMODE_BLEND);
            }
        }
        if (native->grey) return native->grey;
    }
    return native->texture;
}

void SdlRenderer::drawTextured(SDL_Texture* tex, int, int, std::span<const Vertex> vertices,
                               std::span<const int> indices, Color tint, BlendMode blend) {
    // A member, so that its memory is reused from one draw to the next.
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        scratch_[i].position = {v.position.x, v.position.y};
        scratch_[i].color = sdlColor(v.color * tint);
        scratch_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    if (tex) {
        // blitPieces leaves its tint in the texture's modulation. Here the vertices carry the
        // colour, so the modulation is set back to white at full alpha.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, sdlBlend(blend));
    } else {
        // Solid opaque shapes (track strips, filled meshes) need no blending; the software
        // renderer fills them several times faster without it.
        bool opaque = blend == BlendMode::Alpha;
        // Tested after the conversion to bytes, so an alpha of 0.999, which rounds to 255, still
        // counts as opaque. An additive draw starts at false and keeps its blending.
        for (size_t i = 0; opaque && i < scratch_.size(); ++i)
            opaque = scratch_[i].color.a == 255;
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
    }
    SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Makes the texture of an entry held as pixels at the first draw that needs one, and keeps both,
// so later draws can go either way.
SDL_Texture* SdlRenderer::sdlTexture(const Cached& entry) {
    if (entry.texture == nullptr && entry.pixels != nullptr) {
        // Drawn straight so far; now into a render texture too.
        entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.pixels);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    return entry.texture;
}

// Resolves a source into what one draw needs. When direct drawing is asked for and possible,
// pictures held as pixels come as pixels and no texture is made for them. Plain textures come as
// an SDL texture and without a silhouette, so callers must cope with its absence.
SdlRenderer::SourceTexture SdlRenderer::sourceTexture(const DrawSource& source, bool greyed,
                                                      bool withSilhouette, bool straight) {
    straight = straight && straightTarget() != nullptr;
    const Variant variant = greyed ? Variant::Greyed : Variant::Normal;
    SourceTexture out;
    if (source.picture) {
        const Cached* c = picture(*source.picture, source.rasterWidth, source.rasterHeight, variant);
        if (c == nullptr) return out;
        if (straight && c->pixels)
            out.pixels = c->pixels;
        else
            out.texture = sdlTexture(*c);
        // Copied out before the silhouette is looked up, since that call may add to pictures_.
        out.width = c->width;
        out.height = c->height;
        out.opaque = c->opaque;
        if (withSilhouette)
            if (const Cached* s =
                    picture(*source.picture, source.rasterWidth, source.rasterHeight, Variant::Silhouette)) {
                if (straight && s->pixels)
                    out.silhouettePixels = s->pixels;
                else
                    out.silhouette = sdlTexture(*s);
            }
        return out;
    }
    out.texture = textureOf(*source.texture, variant);
    if (out.texture == nullptr) return out;
    out.width = source.texture->width();
    out.height = source.texture->height();
    return out;
}

void SdlRenderer::drawGeometry(const DrawSource& source, std::span<const Vertex> vertices,
                               std::span<const int> indices, const DrawStyle& style) {
    if (vertices.empty() || indices.empty()) return;
    // A greyed source stays grey under a coloured tint, as a disabled button should.
    Color tint = style.greyed ? greyOf(style.color) : style.color;
    // The overlay's alpha is its share in the mix: 0 leaves the source as it is, 1 leaves only the
    // overlay's colour.
    const float k = std::clamp(style.overlay.a, 0.0f, 1.0f);
    if (source.empty()) {
        // Tint and overlay are worked into a copy of the vertices, so drawTextured is given white
        // and does not tint a second time.
        std::vector<Vertex> vs(vertices.begin(), vertices.end());
        for (Vertex& v : vs)
            v.color = plainColour(v.color * tint, style, k);
        drawTextured(nullptr, 0, 0, vs, indices, Color::white, style.blend);
        return;
    }
    const SourceTexture st = sourceTexture(source, style.greyed, k > 0);
    if (st.texture == nullptr) return; // geometry always goes through SDL
    if (k > 0 && st.silhouette == nullptr) {
        // No silhouette to add: lean the tint towards the overlay instead.
        tint = towardsOverlay(tint, style.overlay, k);
        drawTextured(st.texture, st.width, st.height, vertices, indices, tint, style.blend);
        return;
    }
    if (k > 0) {
        // The order of the passes matters: the first blends the dimmed picture over the
        // background, and the second adds the overlay on top. The other way round, the picture
        // would cover the added colour.
        drawTextured(st.texture, st.width, st.height, vertices, indices, pictureShare(tint, k), style.blend);
        drawTextured(st.silhouette, st.width, st.height, vertices, indices,
                     overlayShare(tint, style.overlay, k), BlendMode::Additive);
        return;
    }
    drawTextured(st.texture, st.width, st.height, vertices, indices, tint, style.blend);
}

namespace {

// True when the edges run along the axes to within 0.01 pixel. Corner 1 lies across from corner 0
// and corner 3 below it; a mirrored quad passes too, and drawQuad turns the mirroring into a flip.
bool upright(const Quad& q) {
    const auto& c = q.corners;
    constexpr float eps = 0.01f;
    return std::fabs(c[0].y - c[1].y) < eps && std::fabs(c[3].y - c[2].y) < eps &&
           std::fabs(c[0].x - c[3].x) < eps && std::fabs(c[1].x - c[2].x) < eps;
}

} // namespace

// Draws the pieces of one source with a shared tint, flip and overlay. With an overlay and a
// silhouette the picture pass covers all the pieces before the silhouette pass begins; without a
// silhouette the tint leans towards the overlay, as in drawGeometry.
void SdlRenderer::blitPieces(const SourceTexture& st, std::span<const Piece> pieces, SDL_RendererFlip flip,
                             const DrawStyle& style) {
    const float k = std::clamp(style.overlay.a, 0.0f, 1.0f);
    // The picture itself, or its silhouette.
    auto pass = [&](bool silhouette, Color col, BlendMode blend) {
        SDL_Color sc = sdlColor(col);
        // Opaque pixels at full alpha may simply overwrite the target, which looks the same as
        // blending and takes less work. The silhouette is left out, as it has to be added.
        const bool copy = blend == BlendMode::Alpha && !silhouette && st.opaque && sc.a == 255;
        const SDL_BlendMode mode = copy ? SDL_BLENDMODE_NONE : sdlBlend(blend);
        const SDL_Surface* pixels = silhouette ? st.silhouettePixels : st.pixels;
        if (SDL_Surface* screen = pixels ? straightTarget() : nullptr) {
            const SDL_Rect drawable = drawableArea();
            for (const Piece& p : pieces)
                blit::copy(screen, drawable, pixels, p.src, p.dst, flip, sc, mode);
            return;
        }
        SDL_Texture* t = silhouette ? st.silhouette : st.texture;
        if (t == nullptr) return;
        SDL_SetTextureColorMod(t, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(t, sc.a);
        SDL_SetTextureBlendMode(t, mode);
        for (const Piece& p : pieces) {
            bool whole = p.src.x == 0 && p.src.y == 0 && p.src.w == st.width && p.src.h == st.height;
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopy(renderer_, t, whole ? nullptr : &p.src, &p.dst);
            else
                SDL_RenderCopyEx(renderer_, t, whole ? nullptr : &p.src, &p.dst, 0, nullptr, flip);
        }
    };
    Color tint = style.greyed ? greyOf(style.color) : style.color;
    if (k > 0 && st.hasSilhouette()) {
        pass(false, pictureShare(tint, k), style.blend);
        pass(true, overlayShare(tint, style.overlay, k), BlendMode::Additive);
        return;
    }
    if (k > 0) tint = towardsOverlay(tint, style.overlay, k);
    pass(false, tint, style.blend);
}

// Quads along the axes become rectangle fills or copies, direct or through SDL; turned or skewed
// ones go to the base class.
void SdlRenderer::drawQuad(const DrawSource& source, const Quad& q, const DrawStyle& style) {
    if (!upright(q)) {
        Renderer::drawQuad(source, q, style);
        return;
    }
    const auto& c = q.corners;
    float x0 = c[0].x, x1 = c[1].x, y0 = c[0].y, y1 = c[3].y;
    // A mirrored quad and mirrored texture coordinates cancel out, so a flip is needed only when
    // exactly one of the two runs backwards.
    bool flipH = (x1 < x0) != (q.uvMin.x > q.uvMax.x);
    bool flipV = (y1 < y0) != (q.uvMin.y > q.uvMax.y);
    SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    if (dst.w <= 0 || dst.h <= 0) return;
    const float k = std::clamp(style.overlay.a, 0.0f, 1.0f);

    if (source.empty()) {
        SDL_Color sc = sdlColor(plainColour(style.color, style, k));
        if (SDL_Surface* screen = straightTarget()) {
            // Whole pixels as SDL's software renderer takes them: cut towards zero, at least one.
            const SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y),
                                std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
            blit::fill(screen, drawableArea(), area, sc, sdlBlend(style.blend));
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(style.blend));
        SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, sc.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const SourceTexture st = sourceTexture(source, style.greyed, k > 0, true);
    if (st.empty()) return;
    float u0 = std::min(q.uvMin.x, q.uvMax.x), u1 = std::max(q.uvMin.x, q.uvMax.x);
    float v0 = std::min(q.uvMin.y, q.uvMax.y), v1 = std::max(q.uvMin.y, q.uvMax.y);
    Piece piece;
    // From u 0.25 to 0.75 on a raster 64 pixels wide, the source starts at 16 and is 32 wide.
    piece.src = {roundi(u0 * st.width), roundi(v0 * st.height), roundi((u1 - u0) * st.width),
                 roundi((v1 - v0) * st.height)};
    if (piece.src.w <= 0 || piece.src.h <= 0) return;
    auto flip =
        static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0));
    // Whole pixels, and the source's own size when within a pixel of it: an unscaled copy is
    // several times faster than a scaled one and keeps pictures crisp.
    int px0 = roundi(dst.x), py0 = roundi(dst.y);
    // The far edge is rounded, not the size, so quads that share an edge round it alike. From 10.4
    // with a width of 20.2 the edges fall on 10 and 31, which makes 21 pixels; for a source 20
    // wide the next lines then settle on 20.
    piece.dst = {px0, py0, roundi(dst.x + dst.w) - px0, roundi(dst.y + dst.h) - py0};
    if (std::abs(piece.dst.w - piece.src.w) <= 1) piece.dst.w = piece.src.w;
    if (std::abs(piece.dst.h - piece.src.h) <= 1) piece.dst.h = piece.src.h;
    if (piece.dst.w <= 0 || piece.dst.h <= 0) return;
    blitPieces(st, std::span(&piece, 1), flip, style);
}

namespace {

// Where the three pieces along one axis start and end, in whole pixels: [0] to [1] the first
// border, [1] to [2] the stretched middle, [2] to [3] the second border.
struct SliceLines {
    int source[4];
    int dest[4];
};

// Works for one axis at a time. borderA and borderB are fractions of the source stretch, while
// pixelsA and pixelsB are sizes on the target; the source and target ends must run forwards, or
// the stretch counts as empty.
SliceLines sliceLines(float sourceFrom, float sourceTo, float borderA, float borderB, float destFrom,
                      float destTo, float pixelsA, float pixelsB) {
    SliceLines l;
    const int s0 = roundi(sourceFrom), s3 = roundi(sourceTo);
    const int sw = std::max(0, s3 - s0);
    int sa = std::clamp(roundi(borderA * sw), 0, sw);
    // The second border gets at most what the first has left over, so the middle of the source
    // cannot turn negative.
    int sb = std::clamp(roundi(borderB * sw), 0, sw - sa);
    const int d0 = roundi(destFrom), d3 = roundi(destTo);
    const int dw = std::max(0, d3 - d0);
    int da = roundi(pixelsA), db = roundi(pixelsB);
    // A border within a pixel of its source is copied unscaled, so corners stay crisp.
    if (std::abs(da - sa) <= 1) da = sa;
    if (std::abs(db - sb) <= 1) db = sb;
    // Borders too wide for the target shrink in proportion: 10 and 10 in a width of 15 give da =
    // 15 * 10 / 20 = 7 and db = 8, so they meet and the middle is empty. Taking db as the rest
    // loses no pixel to the division.
    if (da + db > dw && da + db > 0) {
        da = dw * da / (da + db);
        db = dw - da;
    }
    l.source[0] = s0, l.source[1] = s0 + sa, l.source[2] = s3 - sb, l.source[3] = s3;
    l.dest[0] = d0, l.dest[1] = d0 + da, l.dest[2] = d3 - db, l.dest[3] = d3;
    return l;
}

} // namespace

// Cuts both axes with sliceLines and draws the up to nine pieces between the lines. Frames that
// are turned, mirrored or without a source go to the base class, because the lines are worked out
// for axes that run forwards.
void SdlRenderer::drawSliced(const DrawSource& source, const SlicedQuad& s, const DrawStyle& style) {
    const auto& c = s.quad.corners;
    const bool forwards = c[1].x > c[0].x && c[3].y > c[0].y && s.quad.uvMax.x > s.quad.uvMin.x &&
                          s.quad.uvMax.y > s.quad.uvMin.y;
    if (source.empty() || !upright(s.quad) || !forwards) {
        Renderer::drawSliced(source, s, style);
        return;
    }
    const float k = std::clamp(style.overlay.a, 0.0f, 1.0f);
    const SourceTexture st = sourceTexture(source, style.greyed, k > 0, true);
    if (st.empty()) return;
    const SliceLines x = sliceLines(s.quad.uvMin.x * st.width, s.quad.uvMax.x * st.width, s.sourceLeft,
                                    s.sourceRight, c[0].x, c[1].x, s.left, s.right);
    const SliceLines y = sliceLines(s.quad.uvMin.y * st.height, s.quad.uvMax.y * st.height, s.sourceTop,
                                    s.sourceBottom, c[0].y, c[3].y, s.top, s.bottom);
    Piece pieces[9];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Piece p;
            p.src = {x.source[i], y.source[j], x.source[i + 1] - x.source[i], y.source[j + 1] - y.source[j]};
            p.dst = {x.dest[i], y.dest[j], x.dest[i + 1] - x.dest[i], y.dest[j + 1] - y.dest[j]};
            // Empty pieces are left out, such as the middle when the borders meet; the ones kept
            // stand at the front of the array.
            if (p.src.w > 0 && p.src.h > 0 && p.dst.w > 0 && p.dst.h > 0) pieces[n++] = p;
        }
    if (n > 0) blitPieces(st, std::span(pieces, static_cast<size_t>(n)), SDL_FLIP_NONE, style);
}

namespace {

// `src` (ARGB8888, unpremultiplied) laid over `dst` at (x, y), both unpremultiplied.
void composite(SDL_Surface* dst, SDL_Surface* src, int x, int y, Color tint) {
    const Color32 t(tint);
    for (int j = 0; j < src->h; ++j) {
        int dy = y + j;
        // Rows and, further down, columns outside dst are skipped one at a time, so x and y may be
        // negative.
        if (dy < 0 || dy >= dst->h) continue;
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                        static_cast<size_t>(j) * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                            static_cast<size_t>(dy) * dst->pitch);
        for (int i = 0; i < src->w; ++i) {
            int dx = x + i;
            if (dx < 0 || dx >= dst->w) continue;
            Uint32 sp = s[i];
            // Adding 127 before dividing by 255 rounds to the nearest: alpha 128 under a tint
            // alpha of 128 gives (16384 + 127) / 255 = 64.
            unsigned sa = ((sp >> 24) * t.a + 127) / 255;
            if (sa == 0) continue;
            unsigned sr = (((sp >> 16) & 255) * t.r + 127) / 255, sg = (((sp >> 8) & 255) * t.g + 127) / 255,
                     sb = ((sp & 255) * t.b + 127) / 255;
            Uint32 dp = d[dx];
            unsigned da = dp >> 24;
            // Nothing is there yet, so the source is stored as it is; the formula below would give
            // the same at a higher cost.
            if (da == 0) {
                d[dx] = sa << 24 | sr << 16 | sg << 8 | sb;
                continue;
            }
            // Porter-Duff over on straight colours.
            unsigned keep = da * (255 - sa);
            // Not 0 here, since sa is at least 1. White with sa 128 over opaque black gives keep =
            // 255 * 127 = 32385 and oa255 = 65025, and so alpha 255 and colour 128.
            unsigned oa255 = sa * 255 + keep; // out alpha times 255
            auto mix = [&](unsigned sc, unsigned dc) {
                return (sc * sa * 255 + dc * keep + oa255 / 2) / oa255;
            };
            d[dx] = (oa255 + 127) / 255 << 24 | mix(sr, (dp >> 16) & 255) << 16 |
                    mix(sg, (dp >> 8) & 255) << 8 | mix(sb, dp & 255);
        }
    }
}

} // namespace

// Returns the image of a whole text, composed once per key. On a hit the text is not looked at, so
// the key has to change with anything that changes the image. A uniform text is kept in white and
// coloured as it is drawn; otherwise the colours of the segments are worked into the block.
const SdlRenderer::Cached* SdlRenderer::textBlock(const TextDraw& text, uint64_t key, bool uniform) {
    if (auto it = blockIndex_.find(key); it != blockIndex_.end()) {
        blocks_.splice(blocks_.begin(), blocks_, it->second);
        it->second->second.lastUsed = frame_;
        return &it->second->second;
    }
    // Every run of every segment where the per-run drawing would put it, relative to the first
    // line's top-left corner.
    struct Piece {
        SDL_Surface* surface;
        int x, y;
        Color tint;
    };
    std::vector<Piece> pieces;
    // Positions are kept relative to this corner and drawText adds the current one, so a block can
    // be drawn at another place without being composed again.
    const int ox = roundi(text.lines.front().x);
    const int oy = roundi(text.lines.front().y);
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const TextDrawLine& line : text.lines) {
        for (const TextSegment& seg : line.segments) {
            FontRequest req{text.font, seg.style, text.pixelSize, line.rightToLeft};
            const auto& runs = fonts_.runs(seg.text, req);
            float cursor = line.x + seg.x;
            // The runs are stored in logical order while the cursor moves from left to right, so
            // they are visited in visual order. The cursor advances by the same widths that
            // measure adds up.
            for (size_t index : SdlFontService::visualOrder(runs)) {
                const auto& run = runs[index];
                float x = cursor;
                cursor += run.width;
                // A blank run has already moved the cursor and has nothing to render.
                if (run.text.find_first_not_of(" \t") == std::string::npos) continue;
                SdlFontService::prepare(run);
                SDL_Surface* raw =
                    TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (raw == nullptr) continue;
                SDL_Surface* s =
                    raw->format->format == kFormat ? raw : SDL_ConvertSurfaceFormat(raw, kFormat, 0);
                if (s != raw) SDL_FreeSurface(raw);
                if (s == nullptr) continue;
                ++textRenders_;
                int px = roundi(x) - ox;
                // Puts the baselines on one line: with a text ascent of 20, a run from a face with
                // an ascent of 16 starts 4 pixels below the top of the line.
                int py = roundi(line.y + text.ascent - run.ascent) - oy;
                pieces.push_back({s, px, py, uniform ? Color::white : seg.color});
                x0 = std::min(x0, px);
                y0 = std::min(y0, py);
                x1 = std::max(x1, px + s->w);
                y1 = std::max(y1, py + s->h);
            }
        }
    }
    Cached entry;
    entry.lastUsed = frame_;
    if (pieces.size() == 1 && pieces.front().tint == Color::white) {
        // One run (most texts): its own picture is the block.
        entry.dx = x0;
        entry.dy = y0;
        upload(entry, pieces.front().surface);
        // upload has taken the surface, so the loop at the end must not free it again.
        pieces.clear();
    } else if (!pieces.empty() && x1 > x0 && y1 > y0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, kFormat);
        if (block != nullptr) {
            // composite reads alpha 0 as nothing drawn yet, so the block has to start fully
            // transparent.
            SDL_FillRect(block, nullptr, 0);
            SDL_LockSurface(block);
            for (const Piece& p : pieces) {
                SDL_LockSurface(p.surface);
                composite(block, p.surface, p.x - x0, p.y - y0, p.tint);
                SDL_UnlockSurface(p.surface);
            }
            SDL_UnlockSurface(block);
            entry.dx = x0;
            entry.dy = y0;
            upload(entry, block);
        }
    }
    for (const Piece& p : pieces)
        SDL_FreeSurface(p.surface);
    // Stored even when nothing was rendered, as for a text of blanks, so that the same text is not
    // gone through again in the next frame.
    blocks_.emplace_front(key, entry);
    blockIndex_[key] = blocks_.begin();
    blockBytes_ += entry.bytes;
    return &blocks_.front().second;
}

bool SdlRenderer::outsideTarget(const TextDraw& text) const {
    // The lines' boxes, with a margin for the glyphs' overhangs, outlines and shadows.
    float left = text.lines.front().x, right = left, top = text.lines.front().y, bottom = top;
    for (const TextDrawLine& line : text.lines) {
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
        top = std::min(top, line.y);
        bottom = std::max(bottom, line.y);
    }
    // 48 pixels at size 20. It also has to make up for the height of the last line, since bottom
    // holds only the top of that line.
    const float margin = 2.0f * static_cast<float>(text.pixelSize) + 8.0f;
    const PixelSize size = targetSize();
    return right + margin < 0 || left - margin > static_cast<float>(size.width) || bottom + margin < 0 ||
           top - margin > static_cast<float>(size.height);
}

void SdlRenderer::drawText(const TextDraw& text) {
    if (text.lines.empty()) return;
    // A screen sliding in is laid out whole in its first frame: its texts are rendered as they
    // come into view, not all in that one frame.
    if (outsideTarget(text)) return;
    if (text.replacesKey != 0 && text.replacesKey != text.contentKey)
        if (auto it = blockIndex_.find(text.replacesKey);
            it != blockIndex_.end() && it->second->second.lastUsed != frame_) {
            // Unless another text still shows it this frame, it goes at the end of the frame.
            it->second->second.lastUsed = 0;
            // evict takes text blocks from the back and stops at the first one it keeps, so the
            // block has to move there to be reached.
            blocks_.splice(blocks_.end(), blocks_, it->second);
        }
    const bool uniform = uniformColour(text);
    const uint64_t key = text.contentKey != 0 ? text.contentKey : contentKeyOf(text);
    const Cached* block = textBlock(text, key, uniform);
    if (block == nullptr || !drawable(*block)) return;
    // White leaves the block as it is, which is right for a text with its colours worked in. A
    // uniform one takes its colour from the first segment found, as all of them share it.
    Color tint = Color::white;
    if (uniform)
        for (const TextDrawLine& line : text.lines)
            if (!line.segments.empty()) {
                tint = line.segments.front().color;
                break;
            }
    SDL_Color c = sdlColor(tint);
    SDL_Rect dst{roundi(text.lines.front().x) + block->dx, roundi(text.lines.front().y) + block->dy,
                 block->width, block->height};
    if (SDL_Surface* screen = block->pixels ? straightTarget() : nullptr) {
        blit::copy(screen, drawableArea(), block->pixels, {0, 0, block->width, block->height}, dst,
                   SDL_FLIP_NONE, c, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* texture = sdlTexture(*block);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

bool SdlRenderer::readPixels(PixelBuffer& out) {
    PixelSize s = targetSize();
    if (s.width <= 0 || s.height <= 0) return false;
    out = PixelBuffer(s.width, s.height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), s.width * 4) !=
        0) {
        Log::error(std::string("SdlRenderer: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::readPixels(RenderTexture& texture, PixelBuffer& out) {
    RenderTexture* saved = target_;
    setTarget(&texture);
    // setTarget keeps the old target when the texture cannot be made, so target_ is compared
    // first; otherwise the pixels of that old target would be returned.
    bool ok = target_ == &texture && readPixels(out);
    setTarget(saved);
    return ok;
}

void SdlRenderer::evict(bool all) {
    // What has not been drawn for a while goes; past the budget, the least recently drawn go
    // until a quarter of the budget is free again. What this frame drew always stays.
    // (Frames count from 1; 0 marks a text block its text no longer shows.)
    auto stale = [&](uint64_t lastUsed) {
        // With cacheFrames at 5, an entry last used in frame 10 is kept through frame 15 and goes
        // in frame 16. Adding on the left avoids a subtraction that would wrap around in the first
        // frames.
        return all || lastUsed == 0 || lastUsed + static_cast<uint64_t>(cacheFrames) < frame_;
    };
    // The sweep for stale pictures runs every so many frames (a picture may stay that much
    // longer), as a renderer that keeps many pictures would otherwise visit each every frame.
    constexpr uint64_t kSweepFrames = 30;
    // Over the budget the sweep does not wait for its turn, so stale pictures go before any that
    // were drawn more recently.
    if (all || frame_ % kSweepFrames == 0 || pictureBytes_ > cacheBudgetBytes)
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            if (stale(it->second.lastUsed)) {
                pictureBytes_ -= it->second.bytes;
                release(it->second);
                it = pictures_.erase(it);
            } else {
                ++it;
            }
        }
    size_t& total = pictureBytes_;
    if (total > cacheBudgetBytes) {
        std::vector<std::pair<uint64_t, uint64_t>> order; // last use, key
        order.reserve(pictures_.size());
        for (auto& [key, e] : pictures_)
            order.emplace_back(e.lastUsed, key);
        std::sort(order.begin(), order.end());
        for (auto& [used, key] : order) {
            // Stopping at three quarters instead of at the budget keeps the next new picture from
            // starting this again at once. The order is ascending, so from the first entry of this
            // frame on, the rest are of this frame too.
            if (total <= cacheBudgetBytes * 3 / 4 || used == frame_) break;
            auto it = pictures_.find(key);
            total -= it->second.bytes;
            release(it->second);
            pictures_.erase(it);
        }
    }
    // Text blocks are kept in order of use, so the oldest are at the back.
    const bool over = blockBytes_ > textCacheBudgetBytes;
    // over is settled before the loop, so trimming goes on down to three quarters although the
    // total falls below the budget on the way. The loop ends at the first block that is neither
    // stale nor to be trimmed.
    while (!blocks_.empty()) {
        const Cached& e = blocks_.back().second;
        bool trim = over && blockBytes_ > textCacheBudgetBytes * 3 / 4 && e.lastUsed != frame_;
        if (!stale(e.lastUsed) && !trim) break;
        release(blocks_.back().second);
        blockBytes_ -= e.bytes;
        blockIndex_.erase(blocks_.back().first);
        blocks_.pop_back();
    }
}

SdlRenderer::CacheStats SdlRenderer::cacheStats() const {
    CacheStats s;
    s.pictures = pictures_.size();
    s.textRuns = blocks_.size();
    // Summed from the entries themselves; the text total is added afterwards, so bytes covers both
    // caches and textBytes the text alone.
    for (auto& [k, e] : pictures_)
        s.bytes += e.bytes;
    s.textBytes = blockBytes_;
    s.bytes += s.textBytes;
    s.rasterisations = rasterisations_;
    s.textRenders = textRenders_;
    return s;
}

} // namespace engine::desktop
