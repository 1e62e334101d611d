/*
 * Waits a frame after each activation, then sets a uniform scale blended between the two presets
 * by screen aspect.
 */
#include "ui/screen/ScaleForScreenRatio.h"

#include "engine/core/Transform.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/screen/ScreenFacts.h"

#include <algorithm>

void ScaleForScreenRatio::onEnable() {
    AnimationHelper::playOnNextFrame(this, [this] { applyScale(); });
}

float ScaleForScreenRatio::scaleForAspect(float aspect) const {
    // Both differences are negative on narrower screens, so t grows from 0 at 3:4 to 1 at 9:16.
    // Aspect 0.65625 gives t = 0.5 and, with the default presets, scale 1.15.
    const float t = std::clamp((aspect - 0.75f) / (0.5625f - 0.75f), 0.0f, 1.0f);
    return ScaleFor34 + (ScaleFor916 - ScaleFor34) * t;
}

void ScaleForScreenRatio::applyScale() {
    const float s = scaleForAspect(screenfacts::aspect());
    transform()->setLocalScale({s, s, s});
}
