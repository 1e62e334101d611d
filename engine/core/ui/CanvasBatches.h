#pragma once
// The UI as drawn: every canvas that sorts on its own with its graphics in draw order, and for
// each graphic the alpha of its canvas groups, whether those groups let touches through and the
// mask rectangle around it. Drawing walks the batches back to front; touches walk them the
// other way. Inactive objects and disabled graphics are left out.

#include "engine/core/Rect.h"

#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip; // canvas world units
};

struct CanvasBatch {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    Camera* camera = nullptr; // drawn in that camera's pass; nullptr: overlay
    int sortingOrder = 0;
    int sequence = 0;
    bool raycastable = false;
    std::vector<CanvasItem> items;
};

// Back to front within each pass (camera canvases first by camera, then overlays).
std::vector<CanvasBatch> collectCanvasBatches();

} // namespace engine
