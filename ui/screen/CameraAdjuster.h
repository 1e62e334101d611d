#pragma once
// Chooses the orthographic size of the 2D camera on its object so that at least a minimum world
// width stays visible on narrow portrait screens, and a fixed size on landscape screens.

#include "engine/core/Component.h"

#include <optional>

class CameraAdjuster : public engine::Component {
public:
    float minimumWidth = 18;
    float defaultOrthographicSize = 16;
    float wideScreenOrthoSize = 13;

    void start() override;
    // Applies the rule for the screen's shape now (start does; so does whoever sees the shape
    // change, as a desktop window being resized).
    void fit();

    // The size for an aspect, or none when the scene's size should stay.
    std::optional<float> orthographicSizeFor(float aspect) const;
};
