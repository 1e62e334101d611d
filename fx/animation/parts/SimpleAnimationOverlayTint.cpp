/*
 * Puts one overlay material, made at the first visible strength and then reused, on the renderer,
 * and takes it off at strength 0.
 */
#include "fx/animation/parts/SimpleAnimationOverlayTint.h"

#include "engine/core/Mathf.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"

void SimpleAnimationOverlayTint::moveToTime(float time) {
    engine::VectorRenderer* target = targetRenderer.get();
    if (target == nullptr || strength.length() < 1) return;
    const float amount = engine::Mathf::clamp01(strength.evaluate(time));
    if (amount <= 0.0f) {
        // Only our own tint is removed: a look another part put there (the ice) stays.
        if (target->overlayMaterial == material_) target->overlayMaterial = nullptr;
        return;
    }
    if (!material_) material_ = std::make_shared<engine::Material>();
    engine::Color tint = color;
    // The colour's own alpha is the ceiling: alpha 0.8 at strength 0.5 gives 0.4.
    tint.a = color.a * amount;
    material_->setColor("_OverlayCol", tint);
    // Assigned on every call, so it also replaces an overlay set by another part meanwhile.
    target->overlayMaterial = material_;
}
