#pragma once
// Makes a UI element (and what lies under it in the hierarchy) transparent to taps while it is
// still drawn: taps reach whatever is behind it.

#include "engine/core/Component.h"
#include "engine/core/ui/RaycastFilter.h"

class MakeUIInvisibleToEvents : public engine::Component, public engine::RaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const;
    bool isRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override {
        return IsRaycastLocationValid(screenPoint, eventCamera);
    }
};
