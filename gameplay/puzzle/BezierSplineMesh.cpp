/*
 * Builds a flat coloured strip along a spline, optionally only part of it and with rounded ends,
 * and hands it to the object's mesh renderer. Changing the range or the colour runs the whole
 * build again through UpdateMesh(). The build samples cross sections, joins them with triangles,
 * then appends the caps. The spline last used is remembered, so later rebuilds need no new search.
 */
#include "gameplay/puzzle/BezierSplineMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/render/MeshRenderer.h"
#include "gameplay/puzzle/BezierSpline.h"

#include <cmath>
#include <vector>

using engine::Vector3;

namespace {

// Divides per axis; an axis with scale 0 keeps its value instead of becoming infinite.
Vector3 divided(Vector3 v, Vector3 s) {
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

// Angle in degrees between the x axis and d, signed by d's y component.
float signedAngle(Vector3 d) {
    float m = d.magnitude();
    if (m <= 0.0f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    float cosine = engine::Mathf::clamp(d.x / m, -1.0f, 1.0f);
    float angle = std::acos(cosine) * engine::Mathf::rad2Deg;
    return d.y >= 0.0f ? angle : -angle;
}

// Adds a half disc as a triangle fan: one centre vertex, then rimCount vertices spread over 180
// degrees. With 5 rim vertices the step is 45 degrees, and rotation 0 runs from (0, 1) through (1,
// 0) to (0, -1), so the cap bulges towards +x.
void addCap(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 centre, float rotation,
            float width, int rimCount, Vector3 scale) {
    int c = static_cast<int>(vertices.size());
    vertices.push_back(divided(centre, scale));
    for (int k = 0; k < rimCount; ++k) {
        float theta =
            (rimCount > 1 ? 180.0f / static_cast<float>(rimCount - 1) : 0.0f) * static_cast<float>(k) -
            rotation;
        float r = theta * engine::Mathf::deg2Rad;
        // (0, 1, 0) turned by theta about (0, 0, -1).
        Vector3 rim{std::sin(r), std::cos(r), 0.0f};
        vertices.push_back(divided(centre + rim * width, scale));
    }
    // Joins the centre with each pair of neighbouring rim vertices: 5 of them give 4 triangles,
    // fewer than 2 give none.
    for (int j = c; j <= static_cast<int>(vertices.size()) - 3; ++j) {
        triangles.push_back(c);
        triangles.push_back(j + 1);
        triangles.push_back(j + 2);
    }
}

} // namespace

// UpdateMesh() calls this first, because its last line uses the renderer without a null check.
void BezierSplineMesh::setUpRenderer() {
    if (hasGottenComponents) return;
    if (!gameObject()->getComponent<engine::MeshRenderer>())
        gameObject()->addComponent<engine::MeshRenderer>();
    hasGottenComponents = true;
}

std::shared_ptr<engine::Mesh> BezierSplineMesh::currentMesh() const {
    auto* renderer = gameObject()->getComponent<engine::MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

bool BezierSplineMesh::PartialSplineValuesAreValid() const {
    // The stored range is ignored while the whole spline is drawn, so it can't be invalid then.
    if (!renderPartialSpline) return true;
    return partialSplineStart >= 0.0f && partialSplineStart <= 1.0f && partialSplineEnd >= 0.0f &&
           partialSplineEnd <= 1.0f && partialSplineStart <= partialSplineEnd;
}

void BezierSplineMesh::SetPartialSplineValues(float start, float end) {
    partialSplineStart = start;
    partialSplineEnd = end;
    UpdateMesh(spline.get());
}

void BezierSplineMesh::SetMeshColor(engine::Color newMeshColor) {
    meshColor = newMeshColor;
    // The colour is stored per vertex, so a new one shows only after a rebuild.
    UpdateMesh(spline.get());
}

// A null spline means searching this object's parents. Each early return comes before the renderer
// is touched, so the mesh built last stays on show.
void BezierSplineMesh::UpdateMesh(BezierSpline* newSpline) {
    setUpRenderer();
    if (!newSpline) newSpline = gameObject()->getComponentInParent<BezierSpline>();
    if (!newSpline) {
        engine::Log::error("[BezierSplineMesh] Could not find an associated BezierSpline");
        return;
    }
    spline = newSpline;
    if (newSpline->points.size() < 4) {
        engine::Log::error("[BezierSplineMesh] The spline on " + newSpline->gameObject()->name() +
                           " has fewer than four points");
        return;
    }
    Vector3 origin = newSpline->transform()->position();
    Vector3 scale = newSpline->transform()->lossyScale();

    float start = 0.0f, end = 1.0f;
    if (renderPartialSpline) {
        if (!PartialSplineValuesAreValid()) {
            engine::Log::error(
                "[BezierSplineMesh] The partial spline values are configured incorrectly. Both values "
                "need to be within the 0-1 range and the start value needs to be lower than the end "
                "value.");
            return;
        }
        start = partialSplineStart;
        end = partialSplineEnd;
    }

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    auto addSection = [&](float t) {
        Vector3 c = newSpline->GetPoint(t);
        Vector3 d = newSpline->GetDirection(t);
        // The direction turned a quarter in the x-y plane: (1, 0, 0) gives (0, 1, 0). Width is
        // added on both sides, so the strip is twice meshWidth across.
        Vector3 n = Vector3{-d.y, d.x, d.z} * meshWidth;
        vertices.push_back(divided(c + n - origin, scale));
        vertices.push_back(divided(c - n - origin, scale));
    };
    // A step of 0 or less would never reach the end of the range.
    if (meshSegmentSize > 0.0f)
        for (float t = start; t < end; t += meshSegmentSize)
            addSection(t);
    // The loop stops short of the end, so the closing section is added here: a step of 0.3 over 0
    // to 1 samples 0, 0.3, 0.6, 0.9 and then 1.
    addSection(end);
    // Sections are vertex pairs, so i steps by 2 and each pass joins two sections with two
    // triangles; 3 sections make 6 vertices and 4 triangles. The caps must come later, as their
    // vertices don't follow this pairing.
    for (int i = 0; i < static_cast<int>(vertices.size()) - 3; i += 2) {
        triangles.insert(triangles.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    }

    if (roundEnds) {
        // A cut inside the track stays flat unless roundPartialEnds is set; the true start is
        // rounded either way. The added 180 degrees turn this cap to face backwards.
        if (roundPartialEnds || start == 0.0f) {
            Vector3 d = newSpline->GetDirection(start);
            addCap(vertices, triangles, newSpline->GetPoint(start) - origin, signedAngle(d) + 180.0f,
                   meshWidth, roundEndVertexCount, scale);
        }
        if (roundPartialEnds || end == 1.0f) {
            Vector3 d = newSpline->GetDirection(end);
            addCap(vertices, triangles, newSpline->GetPoint(end) - origin, signedAngle(d), meshWidth,
                   roundEndVertexCount, scale);
        }
    }

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = std::move(vertices);
    // Sized from the mesh's own list, since the local one has just been moved from.
    mesh->colors.assign(mesh->vertices.size(), engine::Color32(meshColor));
    mesh->triangles = std::move(triangles);
    // A fresh mesh replaces the old one, so a pointer taken earlier from currentMesh() still holds
    // the previous shape.
    gameObject()->getComponent<engine::MeshRenderer>()->mesh = std::move(mesh);
}
