#pragma once
// Copies and fills straight onto ARGB8888 memory surfaces, for the software target. They give
// what SDL's software renderer gives for the same SDL_RenderCopy / SDL_RenderFillRect (the same
// nearest-pixel sampling, tint, blend and add arithmetic, to within a unit of rounding), several
// times faster: SDL's generic blitters take 5 to 10 ns a pixel once a copy is scaled or tinted.
// A scaled copy that a clip cuts keeps the sampling of the whole copy, so clipped content does
// not shift.

#include <SDL.h>

namespace engine::desktop::blit {

// The area that draws may touch: the clip (none: the whole surface) within the surface.
SDL_Rect drawableArea(const SDL_Surface* dst, const SDL_Rect* clip);

// Fills `area` with the colour; BLENDMODE_NONE replaces the pixels, BLEND lays the colour over
// them, ADD adds it.
void fill(SDL_Surface* dst, const SDL_Rect& drawable, const SDL_Rect& area, SDL_Color color,
          SDL_BlendMode mode);

// Copies `from` (within `src`; cut to its bounds like SDL does) onto `to`, stretched to its size
// when the sizes differ, mirrored by `flip`, each source pixel multiplied by `tint`.
void copy(SDL_Surface* dst, const SDL_Rect& drawable, const SDL_Surface* src, SDL_Rect from,
          const SDL_Rect& to, SDL_RendererFlip flip, SDL_Color tint, SDL_BlendMode mode);

} // namespace engine::desktop::blit
