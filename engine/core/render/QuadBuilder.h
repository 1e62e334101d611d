#pragma once
// Turning a local rectangle on a transform into a pixel quad, and drawing pictures on it.

#include "engine/core/Rect.h"
#include "engine/core/render/DrawContext.h"

namespace engine {

class Transform;
class Picture;

namespace quad {

// Corners of a local rectangle in target pixels (top-left, top-right, bottom-right, bottom-left).
Quad fromLocalRect(const DrawContext& ctx, const Transform& transform, const Rect& local);
// The pixel size a source shown on the quad should have: its edge lengths, rounded.
PixelSize rasterSize(const Quad& q);
// The quad's bounding box in pixels.
RectInt pixelBounds(const Quad& q);
bool outside(const Quad& q, PixelSize target, const std::optional<RectInt>& clip);
Rect worldBounds(const Transform& transform, const Rect& local);
void drawPicture(DrawContext& ctx, const Transform& transform, const Rect& local, const Picture& picture,
                 const DrawStyle& style, bool flipX = false, bool flipY = false);

} // namespace quad
} // namespace engine
