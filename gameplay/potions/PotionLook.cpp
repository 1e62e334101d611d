/*
 * Drives a renderer's overlay slot and its colour from curves; the ice and shield looks switch
 * first and write the colour after, so it lands on the overlay just placed.
 */
#include "gameplay/potions/PotionLook.h"

#include "engine/core/Mathf.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"

namespace potionlook {

void switchOverlay(engine::VectorRenderer& renderer, const engine::AnimationCurve& activation, float time,
                   const std::shared_ptr<engine::Material>& overlay) {
    const float value = activation.evaluate(time);
    if (value > 0.5f) {
        // A filled slot is kept, whichever material it holds.
        if (!renderer.overlayMaterial) renderer.overlayMaterial = overlay;
    } else if (renderer.overlayMaterial) {
        renderer.overlayMaterial = nullptr;
    }
}

engine::Color tint(engine::Color from, engine::Color to, const engine::AnimationCurve& curve, float time) {
    const float t = engine::Mathf::clamp01(curve.evaluate(time));
    // Alpha blends like the other channels: 0 to 0.55 at curve value 0.5 gives 0.275.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void writeOverlayColour(engine::Material* material, engine::Color colour) {
    if (material) material->setColor("_OverlayCol", colour);
}

} // namespace potionlook
