#pragma once
// Like AdjustForScreenSafe, for a rectangle whose edges should simply sit half an inset outside
// the safe area: it undoes the root's shrink and, on a notched phone, replaces its edge offsets
// with outward half-insets through the screen-safe controller.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class OffsetScreenSafe : public engine::Component {
public:
    engine::Handle<engine::RectTransform> myRect;
    float screenPercentage = 1;
    float scale = 1;

    void start() override;
};
