#pragma once
// A runtime mesh: vertices with colours and texture coordinates, and triangles as index triples.

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Color32> colors; // one per vertex; white where missing
    std::vector<Vector2> uv;     // one per vertex; (0, 0) where missing
    std::vector<int> triangles;  // three indices per triangle

    void clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
    // The x/y bounds of the vertices (zero for an empty mesh).
    Rect bounds() const;
    // Triangles whose indices all name vertices; the renderers draw only these.
    std::vector<int> validTriangles() const;
};

} // namespace engine
