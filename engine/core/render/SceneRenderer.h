#pragma once
// Base of everything a camera draws in the world: vector pictures, sprites, meshes, particles.
// Cameras draw them by sorting layer, then sorting order, then from far (large z) to near, then
// in scene order.

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/render/DrawContext.h"
#include "engine/core/render/Material.h"

#include <memory>

namespace engine {

class SceneRenderer : public Component {
public:
    SceneRenderer() { joinRegistry(ListId::SceneRenderer); }
    int sortingLayer = 0;
    int sortingOrder = 0;
    int layer = 0; // 0..31, matched against Camera::cullingMask

    // The material shared with others, and this renderer's own copy (made on first use, as
    // changing one object's material must not change its neighbours).
    std::shared_ptr<Material> sharedMaterial;
    Material& material();

    virtual void draw(DrawContext& context) = 0;
    // World-space x/y bounds, for culling; empty when unknown (then always drawn).
    virtual Rect worldBounds() const { return {}; }

protected:
    // The draw style the material asks for on top of a colour: "_Color", "_OverlayCol",
    // "_AlphaLevel" and the greyed shading.
    DrawStyle styleFor(Color color, const Material* overlay = nullptr) const;

private:
    bool ownMaterial_ = false;
};

} // namespace engine
