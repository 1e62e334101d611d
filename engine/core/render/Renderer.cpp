#include "engine/core/render/Renderer.h"

namespace engine {

void Renderer::drawQuad(const DrawSource& source, const Quad& q, const DrawStyle& style) {
    const Color c = Color::white;
    Vertex v[4] = {
        {q.corners[0], c, {q.uvMin.x, q.uvMin.y}},
        {q.corners[1], c, {q.uvMax.x, q.uvMin.y}},
        {q.corners[2], c, {q.uvMax.x, q.uvMax.y}},
        {q.corners[3], c, {q.uvMin.x, q.uvMax.y}},
    };
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    drawGeometry(source, v, indices, style);
}

} // namespace engine
