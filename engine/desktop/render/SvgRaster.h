#pragma once
// Rasterising SVG text with SDL2_image at an exact pixel size. SDL2_image keeps a picture's
// aspect ratio, so the root element is rewritten first to the wanted size with
// preserveAspectRatio="none": a picture stretched across a wide button stays sharp.

#include <SDL.h>

#include <string>
#include <string_view>

namespace engine::desktop {

// The SVG text with its root element sized width x height, stretching its view box.
std::string svgSizedTo(std::string_view svg, float nativeWidth, float nativeHeight, int width, int height);
// An RGBA32 surface of exactly width x height, or nullptr (logged) when SDL2_image fails.
SDL_Surface* rasteriseSvg(std::string_view svg, float nativeWidth, float nativeHeight, int width, int height);
// The same without logging, for threads other than the main one: a failure's reason goes to
// `error`.
SDL_Surface* rasteriseSvgQuietly(std::string_view svg, float nativeWidth, float nativeHeight, int width,
                                 int height, std::string& error);

} // namespace engine::desktop
