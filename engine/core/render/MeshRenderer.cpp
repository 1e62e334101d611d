/*
 * Turns the mesh into pixel-space vertices on each draw and hands them to the renderer in one
 * call. Colour, opacity and blend mode are settled first, so a fully transparent mesh costs no
 * vertex work.
 */
#include "engine/core/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/render/QuadBuilder.h"

namespace engine {

Rect MeshRenderer::worldBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    return quad::worldBounds(*transform(), mesh->bounds());
}

void MeshRenderer::draw(DrawContext& ctx) {
    if (!mesh || mesh->vertices.empty()) return;
    std::vector<int> tris = mesh->validTriangles();
    if (tris.empty()) return;
    DrawStyle style = styleFor(color);
    style.blend = blend;
    Color tint = style.color;
    tint.a *= ctx.alpha;
    if (tint.a <= 0) return;
    style.color = Color::white; // folded into the vertex colours
    const Transform& t = *transform();
    // Vertices are converted one for one, used or not, because the indices in tris still refer to
    // positions in the mesh's own array.
    vertices_.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        Vertex& v = vertices_[i];
        v.position = ctx.pixel(t.transformPoint(mesh->vertices[i]));
        Color c = i < mesh->colors.size() ? Color(mesh->colors[i]) : Color::white;
        v.color = c * tint;
        // Mesh UVs have v growing upwards; the renderer's grow downwards.
        Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{0, 0};
        // A mesh v of 0.25 becomes 0.75; a missing UV becomes (0, 1).
        v.uv = {uv.x, 1.0f - uv.y};
    }
    ctx.renderer.drawGeometry(texture ? DrawSource::of(texture.get()) : DrawSource::none(), vertices_, tris,
                              style);
}

} // namespace engine
