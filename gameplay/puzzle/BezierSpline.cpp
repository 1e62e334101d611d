/*
 * Evaluates a chain of cubic curves at a track position and converts the result to world space.
 * Point and velocity queries both go through segmentFor(), which maps the position to four control
 * points and a local parameter. The length is summed from point samples, and starting the
 * component builds the attached meshes.
 */
#include "gameplay/puzzle/BezierSpline.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "gameplay/puzzle/BezierSplineMesh.h"

#include <cmath>

using engine::Vector3;

bool BezierSpline::segmentFor(float t, int& first, float& u) const {
    if (points.size() < 4) return false;
    // The end is handled apart because the general path would pick a segment past the last one:
    // with 7 points, t = 1 would give first = 6 and read up to point 9.
    if (t >= 1.0f) {
        first = static_cast<int>(points.size()) - 4;
        u = 1.0f;
        return true;
    }
    t = engine::Mathf::clamp01(t) * static_cast<float>(PointCount());
    int i = static_cast<int>(t);
    u = t - static_cast<float>(i);
    // Neighbouring segments share an end point, hence steps of 3. With 7 points, t = 0.75 scales
    // to 1.5, giving segment 1, first = 3 and u = 0.5.
    first = i * 3;
    return true;
}

Vector3 BezierSpline::GetPoint(float t) const {
    int i = 0;
    float u = 0;
    if (!segmentFor(t, i, u)) return transform()->position();
    u = engine::Mathf::clamp01(u);
    float o = 1.0f - u;
    Vector3 local = points[i] * (o * o * o) + points[i + 1] * (3.0f * o * o * u) +
                    points[i + 2] * (3.0f * o * u * u) + points[i + 3] * (u * u * u);
    return transform()->transformPoint(local);
}

Vector3 BezierSpline::GetVelocity(float t) const {
    int i = 0;
    float u = 0;
    if (!segmentFor(t, i, u)) return Vector3::zero();
    u = engine::Mathf::clamp01(u);
    float o = 1.0f - u;
    Vector3 local = (points[i + 1] - points[i]) * (3.0f * o * o) +
                    (points[i + 2] - points[i + 1]) * (6.0f * o * u) +
                    (points[i + 3] - points[i + 2]) * (3.0f * u * u);
    // Subtracting the position removes the translation, which must not affect a direction.
    return transform()->transformPoint(local) - transform()->position();
}

float BezierSpline::GetWorldSpaceLength(float calculationGranularity) const {
    // A step of 0 or less would never reach the end of the track.
    if (!(calculationGranularity > 0.0f)) return 0.0f;
    Vector3 scale = transform()->lossyScale();
    Vector3 previous = Vector3::scale(GetPoint(0.0f), scale);
    float length = 0.0f;
    for (float t = calculationGranularity; t <= 1.0f; t += calculationGranularity) {
        Vector3 next = Vector3::scale(GetPoint(t), scale);
        length += Vector3::distance(previous, next);
        previous = next;
    }
    return length;
}

void BezierSpline::start() {
    for (const auto& handle : meshes)
        if (BezierSplineMesh* mesh = handle.get()) mesh->UpdateMesh(this);
}
