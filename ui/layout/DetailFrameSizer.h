#pragma once
// Switches a UI frame between four presets of height and vertical position.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class DetailFrameSizer : public engine::Component {
public:
    float smallHeight = 0;
    float smallYPos = 0;
    float medHeight = 0;
    float medYPos = 0;
    float tallHeight = 0;
    float tallYPos = 0;
    float extraTallHeight = 0;
    float extraTallYPos = 0;
    engine::Handle<engine::RectTransform> myRect;

    // Sets the frame's height (anchors kept) and its local y (x and z kept).
    void resize(float height, float yPos);
    void goSmall() { resize(smallHeight, smallYPos); }
    void goMed() { resize(medHeight, medYPos); }
    void goTall() { resize(tallHeight, tallYPos); }
    void goExtraTall() { resize(extraTallHeight, extraTallYPos); }

    DetailFrameSizer();
};
