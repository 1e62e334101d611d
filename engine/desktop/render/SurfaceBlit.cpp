#include "engine/desktop/render/SurfaceBlit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::desktop::blit {
namespace {

enum class Mode { Replace, Blend, Add };

Mode modeOf(SDL_BlendMode m) {
    if (m == SDL_BLENDMODE_ADD) return Mode::Add;
    return m == SDL_BLENDMODE_NONE ? Mode::Replace : Mode::Blend;
}

uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}
const uint32_t* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<size_t>(y) * s->pitch);
}

uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// x / 255 rounded down, exactly, for two 16-bit lanes each at most 255 * 255.
inline uint32_t div255Lanes(uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}
inline uint32_t div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}
// Every channel of a pixel times k / 255, rounded down.
inline uint32_t scaleAll(uint32_t p, uint32_t k) {
    return div255Lanes((p & 0x00ff00ffu) * k) | div255Lanes(((p >> 8) & 0x00ff00ffu) * k) << 8;
}

// A tint's channels as multipliers (kept in registers: stores to pixels may not alias them).
struct Tint {
    uint32_t r, g, b, a;
};

// One source pixel onto one destination pixel, with SDL's straight-alpha arithmetic: the tint
// multiplies the source, which is then weighted by its alpha and laid over or added.
template <Mode M, bool Tinted, bool Coloured> inline void put(uint32_t& d, uint32_t s, Tint t) {
    uint32_t sa = s >> 24;
    if constexpr (Tinted) {
        sa = div255(sa * t.a);
        if constexpr (Coloured)
            s = pack(sa, div255(((s >> 16) & 255) * t.r), div255(((s >> 8) & 255) * t.g),
                     div255((s & 255) * t.b));
        else
            s = (s & 0x00ffffffu) | sa << 24;
    }
    if constexpr (M == Mode::Replace) {
        d = s;
        return;
    }
    if (sa == 0) return;
    if (M == Mode::Blend && sa == 255) {
        d = s;
        return;
    }
    // The colour weighted by its alpha, the alpha kept.
    const uint32_t weighted =
        sa == 255 ? s : (sa << 24) | div255Lanes((s & 0x00ff00ffu) * sa) | div255(((s >> 8) & 255) * sa) << 8;
    if constexpr (M == Mode::Blend) {
        d = weighted + scaleAll(d, 255 - sa);
    } else {
        const uint32_t dp = d;
        const uint32_t r = std::min(255u, ((weighted >> 16) & 255) + ((dp >> 16) & 255));
        const uint32_t g = std::min(255u, ((weighted >> 8) & 255) + ((dp >> 8) & 255));
        const uint32_t b = std::min(255u, (weighted & 255) + (dp & 255));
        d = (dp & 0xff000000u) | r << 16 | g << 8 | b;
    }
}

// The visible part of a copy, `x0`, `y0`, `w` by `h` on the destination.
struct Span {
    int x0, y0, w, h;
};

#if defined(__SSE2__)
// Four pixels at a time, as 16-bit lanes, with the same arithmetic as put() and so the same
// results: x / 255 is (x + 1 + (x >> 8)) >> 8, exact for every product of two bytes.
struct Four {
    __m128i zero = _mm_setzero_si128();
    __m128i one = _mm_set1_epi16(1);
    __m128i full = _mm_set1_epi16(255);
    __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    __m128i tint; // b, g, r, a lanes, twice

    explicit Four(Tint t) {
        tint = _mm_setr_epi16(static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r),
                              static_cast<short>(t.a), static_cast<short>(t.b), static_cast<short>(t.g),
                              static_cast<short>(t.r), static_cast<short>(t.a));
    }
    __m128i div255(__m128i x) const {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    }
    static __m128i alphas(__m128i lanes) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                                   _MM_SHUFFLE(3, 3, 3, 3));
    }
    template <bool Tinted> __m128i tinted(__m128i s) const {
        if constexpr (!Tinted) return s;
        const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint));
        const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint));
        return _mm_packus_epi16(lo, hi);
    }
    // The colours weighted by their alphas, the alphas kept; and the weights left for what is below.
    void weigh(__m128i s, __m128i half, __m128i& weighted, __m128i& keep) const {
        const __m128i lanes = _mm_unpacklo_epi8(s, zero);
        const __m128i a = alphas(lanes);
        weighted = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_or_si128(half, opaque), zero), a));
        keep = _mm_sub_epi16(full, a);
    }
    template <Mode M> __m128i put(__m128i d, __m128i s) const {
        if constexpr (M == Mode::Replace) return s;
        const __m128i sHi = _mm_unpackhi_epi64(s, s);
        __m128i wLo, kLo, wHi, kHi;
        weigh(s, s, wLo, kLo);
        weigh(sHi, sHi, wHi, kHi);
        const __m128i weighted = _mm_packus_epi16(wLo, wHi);
        if constexpr (M == Mode::Add) {
            const __m128i sum = _mm_adds_epu8(weighted, d);
            return _mm_or_si128(_mm_andnot_si128(opaque, sum), _mm_and_si128(d, opaque));
        }
        const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), kLo));
        const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), kHi));
        return _mm_add_epi8(weighted, _mm_packus_epi16(lo, hi));
    }
};
#endif

template <Mode M, bool Tinted, bool Coloured>
void copyRows(SDL_Surface* dst, const SDL_Surface* src, Span v, const int* cols, const int* rows, Tint tint,
              bool contiguous) {
#if defined(__SSE2__)
    const Four four(tint);
#endif
    for (int y = 0; y < v.h; ++y) {
        uint32_t* d = row(dst, v.y0 + y) + v.x0;
        const uint32_t* s = row(src, rows[y]);
        if (contiguous) s += cols[0];
        if (M == Mode::Replace && !Tinted && contiguous) {
            std::copy_n(s, v.w, d);
            continue;
        }
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= v.w; x += 4) {
            __m128i px =
                contiguous
                    ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x))
                    : _mm_setr_epi32(static_cast<int>(s[cols[x]]), static_cast<int>(s[cols[x + 1]]),
                                     static_cast<int>(s[cols[x + 2]]), static_cast<int>(s[cols[x + 3]]));
            px = four.tinted<Tinted>(px);
            if (M != Mode::Replace) {
                // Wholly transparent pixels leave what is below; wholly opaque ones replace it.
                const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(px, 24), four.zero));
                if (clear == 0xffff) continue;
                if (M == Mode::Blend && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, four.opaque),
                                                                          four.opaque)) == 0xffff) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), px);
                    continue;
                }
            }
            const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), four.put<M>(below, px));
        }
#endif
        for (; x < v.w; ++x)
            put<M, Tinted, Coloured>(d[x], contiguous ? s[x] : s[cols[x]], tint);
    }
}

template <Mode M>
void copyRows(SDL_Surface* dst, const SDL_Surface* src, const SDL_Rect& vis, const int* cols, const int* rows,
              SDL_Color c, bool contiguous) {
    const Span v{vis.x, vis.y, vis.w, vis.h};
    const Tint t{c.r, c.g, c.b, c.a};
    const bool coloured = c.r != 255 || c.g != 255 || c.b != 255;
    if (coloured)
        copyRows<M, true, true>(dst, src, v, cols, rows, t, contiguous);
    else if (c.a != 255)
        copyRows<M, true, false>(dst, src, v, cols, rows, t, contiguous);
    else
        copyRows<M, false, false>(dst, src, v, cols, rows, t, contiguous);
}

// Which source pixel each of the visible destination pixels along one axis shows: SDL's
// nearest sampling of the whole copy (16.16 steps from half a step in), mirrored when flipped.
void sampling(std::vector<int>& out, int visFrom, int visCount, int to, int toSize, int from, int fromSize,
              bool mirrored) {
    out.resize(static_cast<size_t>(visCount));
    const bool scaled = fromSize != toSize;
    const int64_t step = scaled ? (static_cast<int64_t>(fromSize) << 16) / toSize : 0;
    for (int i = 0; i < visCount; ++i) {
        int k = visFrom + i - to;
        if (mirrored) k = toSize - 1 - k;
        const int offset = scaled ? static_cast<int>((step / 2 + k * step) >> 16) : k;
        out[static_cast<size_t>(i)] = from + std::clamp(offset, 0, fromSize - 1);
    }
}

} // namespace

SDL_Rect drawableArea(const SDL_Surface* dst, const SDL_Rect* clip) {
    SDL_Rect whole{0, 0, dst->w, dst->h};
    if (clip == nullptr) return whole;
    SDL_Rect out;
    if (!SDL_IntersectRect(&whole, clip, &out)) return {0, 0, 0, 0};
    return out;
}

void fill(SDL_Surface* dst, const SDL_Rect& drawable, const SDL_Rect& area, SDL_Color c, SDL_BlendMode mode) {
    SDL_Rect vis;
    if (!SDL_IntersectRect(&drawable, &area, &vis)) return;
    const Mode m = modeOf(mode);
    if (m == Mode::Replace || (m == Mode::Blend && c.a == 255)) {
        const uint32_t value = pack(c.a, c.r, c.g, c.b);
        for (int y = 0; y < vis.h; ++y) {
            uint32_t* d = row(dst, vis.y + y) + vis.x;
            std::fill_n(d, vis.w, value);
        }
        return;
    }
    if (c.a == 0 && m == Mode::Blend) return;
    // The colour weighted by its alpha once, as SDL's fills do.
    const uint32_t a = c.a, r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255, keep = 255 - a;
    const uint32_t weighted = pack(a, r, g, b);
    const int w = vis.w; // a local: stores to the pixels could change a field as far as the compiler knows
    for (int y = 0; y < vis.h; ++y) {
        uint32_t* d = row(dst, vis.y + y) + vis.x;
        if (m == Mode::Blend) {
            for (int x = 0; x < w; ++x)
                d[x] = weighted + scaleAll(d[x], keep);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const uint32_t dp = d[x];
            d[x] = (dp & 0xff000000u) | std::min(255u, ((dp >> 16) & 255) + r) << 16 |
                   std::min(255u, ((dp >> 8) & 255) + g) << 8 | std::min(255u, (dp & 255) + b);
        }
    }
}

void copy(SDL_Surface* dst, const SDL_Rect& drawable, const SDL_Surface* src, SDL_Rect from,
          const SDL_Rect& to, SDL_RendererFlip flip, SDL_Color tint, SDL_BlendMode mode) {
    const SDL_Rect bounds{0, 0, src->w, src->h};
    if (!SDL_IntersectRect(&bounds, &from, &from) || to.w <= 0 || to.h <= 0) return;
    SDL_Rect vis;
    if (!SDL_IntersectRect(&drawable, &to, &vis)) return;
    // Kept between calls: the tables are as long as a copy is wide or high.
    thread_local std::vector<int> cols, rows;
    sampling(cols, vis.x, vis.w, to.x, to.w, from.x, from.w, (flip & SDL_FLIP_HORIZONTAL) != 0);
    sampling(rows, vis.y, vis.h, to.y, to.h, from.y, from.h, (flip & SDL_FLIP_VERTICAL) != 0);
    const bool contiguous = from.w == to.w && (flip & SDL_FLIP_HORIZONTAL) == 0;
    switch (modeOf(mode)) {
    case Mode::Replace:
        copyRows<Mode::Replace>(dst, src, vis, cols.data(), rows.data(), tint, contiguous);
        break;
    case Mode::Blend:
        copyRows<Mode::Blend>(dst, src, vis, cols.data(), rows.data(), tint, contiguous);
        break;
    case Mode::Add:
        copyRows<Mode::Add>(dst, src, vis, cols.data(), rows.data(), tint, contiguous);
        break;
    }
}

} // namespace engine::desktop::blit
