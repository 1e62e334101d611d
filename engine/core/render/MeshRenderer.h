#pragma once
// Draws a runtime mesh with its vertex colours (times the renderer's colour), optionally
// textured by the mesh's UVs.

#include "engine/core/render/Mesh.h"
#include "engine/core/render/SceneRenderer.h"

#include <memory>

namespace engine {

class Texture;

class MeshRenderer : public SceneRenderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture;
    Color color = Color::white;
    BlendMode blend = BlendMode::Alpha;

    Rect worldBounds() const override;
    void draw(DrawContext& context) override;

private:
    std::vector<Vertex> vertices_;
};

} // namespace engine
