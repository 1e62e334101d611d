/*
 * Measures a mesh and filters its triangle list, reading the vertex and index arrays afresh on
 * every call and changing neither.
 */
#include "engine/core/render/Mesh.h"

#include <algorithm>

namespace engine {

Rect Mesh::bounds() const {
    if (vertices.empty()) return {};
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (auto& v : vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::minMaxRect(x0, y0, x1, y1);
}

std::vector<int> Mesh::validTriangles() const {
    std::vector<int> out;
    const int n = static_cast<int>(vertices.size());
    // Seven indices give two triples and the leftover is ignored; one bad index drops its whole
    // triple.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        out.insert(out.end(), {a, b, c});
    }
    return out;
}

} // namespace engine
