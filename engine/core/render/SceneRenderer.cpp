/*
 * Gives a renderer its own material on demand and folds materials into a draw's style.
 */
#include "engine/core/render/SceneRenderer.h"

namespace engine {

Material& SceneRenderer::material() {
    // Copies the shared material on first use, so changes made through the result do not reach
    // other renderers holding the original.
    if (!ownMaterial_ || !sharedMaterial) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
        ownMaterial_ = true;
    }
    return *sharedMaterial;
}

DrawStyle SceneRenderer::styleFor(Color color, const Material* overlay) const {
    DrawStyle s;
    const Material* m = sharedMaterial.get();
    if (m != nullptr) {
        if (auto c = m->findColor("_Color")) color = color * *c;
        if (auto o = m->findColor("_OverlayCol")) s.overlay = *o;
        if (auto a = m->findFloat("_AlphaLevel")) color.a *= *a;
        s.greyed = m->greyed();
    }
    if (overlay != nullptr) {
        // This overlay colour replaces the one above, but alphas multiply: 0.5 and 0.5 give 0.25.
        if (auto o = overlay->findColor("_OverlayCol")) s.overlay = *o;
        if (auto a = overlay->findFloat("_AlphaLevel")) color.a *= *a;
    }
    s.color = color;
    return s;
}

} // namespace engine
