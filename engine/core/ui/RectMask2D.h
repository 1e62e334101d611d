#pragma once
// Clips every graphic below it to its rectangle (its screen-aligned bounds when turned), for
// drawing and for touches alike: a scroll view's viewport.

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine {

class RectMask2D : public Component {
public:
    RectMask2D() { setKind(ComponentKind::RectMask); }
    // The clipping rectangle in canvas world units.
    Rect worldRect() const;
};

} // namespace engine
