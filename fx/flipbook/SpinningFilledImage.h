#pragma once
// A tap-timing toy on a dial of radially filled images: a bright arc runs round the dial and a
// tap is good while the arc's head is inside the gap at the top. Each good tap reverses the arc,
// changes its speed a little and narrows the gap.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class SpinningFilledImage : public engine::Component {
public:
    float rotationsPerSecond = 1.0f;
    engine::Handle<engine::Image> leadImage;
    engine::Handle<engine::Image> leadImageBack;
    engine::Handle<engine::Image> lagImageBack;
    engine::Handle<engine::Image> lagImageFront;
    engine::Handle<engine::Text> countLabel;
    float width = 0.1f;     // the gap (and the arc's length), a fraction of a turn
    float direction = 1.0f; // +1 or -1
    float fillAmount = 0.0f;
    int count = 0;
    float randomFactor = 1.0f;

    void tryTap();
    bool isGoodTap() const;

    void update() override;
};
