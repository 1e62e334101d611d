#pragma once
// What the four potion looks share: switching a renderer's overlay material on and off by an
// activation curve, tints between two colours by a curve, and triggers that fire once when a
// forward play passes their time.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"

#include <memory>

namespace engine {
class Material;
class VectorRenderer;
} // namespace engine

namespace potionlook {

// Above 0.5 the renderer gets the overlay (when its slot is empty); at 0.5 or less a filled slot
// is emptied.
void switchOverlay(engine::VectorRenderer& renderer, const engine::AnimationCurve& activation, float time,
                   const std::shared_ptr<engine::Material>& overlay);

// from + (to - from) * curve(time), the curve's value clamped to 0..1.
engine::Color tint(engine::Color from, engine::Color to, const engine::AnimationCurve& curve, float time);

void writeOverlayColour(engine::Material* material, engine::Color colour);

// Fires a trigger once per forward play: not on the first call after a direction change, not
// when playing backwards, and only when the time passes it (both ends strict).
struct Triggers {
    bool firstPass = true;
    bool direction = true;
    float lastTime = -1;

    void setDirection(bool forward) {
        lastTime = -1;
        direction = forward;
        firstPass = true;
    }
    bool passed(float trigger, float time) const {
        return !firstPass && direction && lastTime < trigger && trigger < time;
    }
    void advance(float time) {
        firstPass = false;
        lastTime = time;
    }
};

} // namespace potionlook
