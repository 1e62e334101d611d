#pragma once
// Scales its object between a tablet preset (aspect 3:4 and wider) and a phone preset (9:16 and
// narrower), in proportion in between. Applied one frame after each activation, once the screen
// has its final size.

#include "engine/core/Component.h"

class ScaleForScreenRatio : public engine::Component {
public:
    float ScaleFor34 = 1;
    float ScaleFor916 = 1.3f;

    void onEnable() override;

    float scaleForAspect(float aspect) const;
    void applyScale();
};
