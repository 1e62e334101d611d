#pragma once
// Lets touches reach the graphics of its canvas (and of the canvases inside it). A canvas
// without one, on itself or its root canvas, is seen but never touched.

#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {};

} // namespace engine
