#include "devtools/debug/GizmoExtensions.h"

#include "devtools/debug/CollisionBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Gizmos.h"
#include "engine/core/render/SceneRenderer.h"

#include <cmath>
#include <limits>

using engine::Gizmos;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831855f;

void outline(const std::vector<Vector3>& points, const Matrix4x4& m, float pointScale = 1) {
    for (size_t i = 0; i < points.size(); ++i)
        Gizmos::drawLine(m.multiplyPoint3x4(points[i] * pointScale),
                         m.multiplyPoint3x4(points[(i + 1) % points.size()] * pointScale));
}

float atLeastTiny(float s) {
    return s <= std::numeric_limits<float>::min() ? std::numeric_limits<float>::min() : s;
}

Matrix4x4 uniformTRS(Vector3 p, const Quaternion& r, float s) {
    return Matrix4x4::TRS(p, r, {s, s, s});
}

engine::Handle<engine::Camera>& gizmoCamera() {
    static engine::Handle<engine::Camera> camera;
    return camera;
}

} // namespace

const std::vector<Vector3>& GizmoExtensions::TrianglePoints() {
    static const std::vector<Vector3> points{{0, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
    return points;
}

const std::vector<Vector3>& GizmoExtensions::ArrowPoints() {
    static const std::vector<Vector3> points{{0, 0, 0.5f},       {0.5f, 0, 0},        {0.125f, 0, 0},
                                             {0.125f, 0, -0.5f}, {-0.125f, 0, -0.5f}, {-0.125f, 0, 0},
                                             {-0.5f, 0, 0}};
    return points;
}

const std::vector<Vector3>& GizmoExtensions::BlockingPoints() {
    static const std::vector<Vector3> points{{0.5f, 0, 0.5f},     {0.125f, 0, 0.125f},  {0.125f, 0, -0.5f},
                                             {-0.125f, 0, -0.5f}, {-0.125f, 0, 0.125f}, {-0.5f, 0, 0.5f}};
    return points;
}

const std::vector<Vector3>& GizmoExtensions::SquarePoints() {
    static const std::vector<Vector3> points{
        {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}};
    return points;
}

engine::Camera* GizmoExtensions::GizmoCamera() {
    return gizmoCamera().get();
}

void GizmoExtensions::setGizmoCamera(engine::Camera* camera) {
    gizmoCamera() = engine::Handle<engine::Camera>(camera);
}

Quaternion GizmoExtensions::rotationOf(const engine::Transform* t) {
    return t != nullptr ? Quaternion::euler(t->eulerAngles()) : Quaternion::identity();
}

void GizmoExtensions::DrawTriangle(Vector3 p, const Quaternion& r, float s) {
    s = atLeastTiny(s);
    outline(TrianglePoints(), uniformTRS(p, r, s), s);
}

void GizmoExtensions::DrawTriangle(const Matrix4x4& m) {
    outline(TrianglePoints(), m);
}

void GizmoExtensions::DrawArrow(Vector3 p, const Quaternion& r, float s) {
    s = atLeastTiny(s);
    outline(ArrowPoints(), uniformTRS(p, r, s), s);
}

void GizmoExtensions::DrawArrow(const Matrix4x4& m) {
    outline(ArrowPoints(), m);
}

void GizmoExtensions::DrawSquare(Vector3 p, const Quaternion& r, float s) {
    outline(SquarePoints(), uniformTRS(p, r, atLeastTiny(s)));
}

void GizmoExtensions::DrawBlock(Vector3 p, const Quaternion& r, float s) {
    outline(BlockingPoints(), uniformTRS(p, r, atLeastTiny(s)));
}

void GizmoExtensions::DrawBlock(const Matrix4x4& m) {
    outline(BlockingPoints(), m);
}

void GizmoExtensions::DrawBounds(Vector3 centre, Vector3 halfSizes) {
    const Vector3 lo = centre - halfSizes;
    const Vector3 hi = centre + halfSizes;
    const auto corner = [&](int i) {
        return Vector3{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    };
    // Each edge joins two corners that differ in one axis.
    for (int i = 0; i < 8; ++i)
        for (int axis = 1; axis < 8; axis <<= 1)
            if ((i & axis) == 0) Gizmos::drawLine(corner(i), corner(i | axis));
}

void GizmoExtensions::DrawCross(Vector3 v, float s) {
    for (const Vector3& axis : {Vector3::forward(), Vector3::up(), Vector3::right()})
        Gizmos::drawLine(v - axis * s, v + axis * s);
}

void GizmoExtensions::DrawCross(const engine::Transform* t, float s) {
    if (t == nullptr) return;
    const Quaternion r = rotationOf(t);
    const Vector3 v = t->position();
    for (const Vector3& axis : {Vector3::forward(), Vector3::up(), Vector3::right()}) {
        const Vector3 along = r.rotate(axis);
        Gizmos::drawLine(v - along * s, v + along * s);
    }
}

void GizmoExtensions::DrawCross(std::span<const Vector3> points, float s) {
    for (const Vector3& point : points)
        DrawCross(point, s);
}

void GizmoExtensions::DrawDashedLine(Vector3 p1, Vector3 p2, float length, float gapLength) {
    const float distance = Vector3::distance(p1, p2);
    if (!(length > 0) || !std::isfinite(length) || length > distance) {
        Gizmos::drawLine(p1, p2);
        return;
    }
    const float dashes = std::ceil(distance / length);
    const float e = distance / dashes;
    const Vector3 u = (p2 - p1).normalized();
    const float gap = gapLength == 0 ? length : gapLength;
    // A negative gap would walk backwards for good.
    if (!(e + gap > 0)) {
        Gizmos::drawLine(p1, p2);
        return;
    }
    for (float t = 0; t <= distance - e; t += e + gap)
        Gizmos::drawLine(p1 + u * t, p1 + u * (t + e));
}

void GizmoExtensions::DrawWireCircle(Vector3 centre, float r) {
    Vector3 previous;
    bool first = true;
    // The running single-precision sum falls just short of 2 pi on its ninth value, so the ninth
    // point closes the ring.
    for (float a = 0; a < kTwoPi; a += 0.7853982f) {
        const Vector3 point = centre + Vector3{r * std::cos(a), r * std::sin(a), 0};
        if (!first) Gizmos::drawLine(previous, point);
        previous = point;
        first = false;
    }
}

void GizmoExtensions::DrawWireCircleXZ(Vector3 centre, float r) {
    Vector3 previous;
    bool first = true;
    for (float a = 0; a <= kTwoPi; a += 0.2617994f) {
        const Vector3 point = centre + Vector3{r * std::cos(a), 0, r * std::sin(a)};
        if (!first) Gizmos::drawLine(previous, point);
        previous = point;
        first = false;
    }
}

void GizmoExtensions::DrawPlane(Vector3 position, Vector3 normal, float scale) {
    Gizmos::drawRay(position, normal * scale * 0.1f);
}

void GizmoExtensions::DrawAxis(const engine::Transform* t, float scale) {
    if (t == nullptr) return;
    const Quaternion r = rotationOf(t);
    const Vector3 p = t->position();
    Gizmos::setColor(engine::Color::blue);
    Gizmos::drawRay(p, r.rotate(Vector3::forward()) * scale);
    Gizmos::setColor(engine::Color::green);
    Gizmos::drawRay(p, r.rotate(Vector3::up()) * scale);
    Gizmos::setColor(engine::Color::red);
    Gizmos::drawRay(p, r.rotate(Vector3::right()) * scale);
}

void GizmoExtensions::DrawLineArray(std::span<const Vector3> points) {
    for (size_t i = 1; i < points.size(); ++i)
        Gizmos::drawLine(points[i - 1], points[i]);
}

void GizmoExtensions::DrawWireCapsule(Vector3 a, float ra, Vector3 b, float rb) {
    Gizmos::drawWireSphere(a, ra);
    Gizmos::drawWireSphere(b, rb);
    const Vector3 d = (b - a).normalized();
    // As the shape has always been drawn: the side is taken from the position a itself, so an
    // axis through the world's origin joins the centres.
    const Vector3 c1 = Vector3::cross(a, d);
    const Vector3 c2 = Vector3::cross(d, c1);
    for (const Vector3& n : {c1.normalized(), c2.normalized()}) {
        Gizmos::drawLine(a + n * ra, b + n * rb);
        Gizmos::drawLine(a - n * ra, b - n * rb);
    }
}

void GizmoExtensions::DrawCircleArray(const engine::Transform* transform, float drawscale, int dir, int count,
                                      bool arrow) {
    if (transform == nullptr) return;
    const CollisionBox* box = transform->gameObject()->getComponent<CollisionBox>();
    const engine::SceneRenderer* picture = transform->gameObject()->getComponent<engine::SceneRenderer>();
    if ((box == nullptr && picture == nullptr) || count < 1) {
        engine::Log::warning(
            "[GizmoExtensions] DrawCircleArray needs a shape to go round and a count of 1 or more");
        return;
    }
    const auto bounds = [box, picture, transform]() -> CollisionBox::Bounds {
        if (box != nullptr) return box->worldBounds();
        const engine::Rect r = picture->worldBounds();
        return {{r.x + r.width / 2, r.y + r.height / 2, transform->position().z},
                {r.width / 2, r.height / 2, 0}};
    };
    const auto halfSizes = [&bounds] { return bounds().halfSizes; };
    const Vector3 c = bounds().center;
    const Quaternion rotation = rotationOf(transform);
    const Vector3 up = rotation.rotate(Vector3::up());
    const float step = kTwoPi / static_cast<float>(count);
    for (float angle = 0; angle <= kTwoPi; angle += step) {
        Matrix4x4 m = Matrix4x4::TRS(c, rotation, halfSizes());
        const Vector3 p = m.multiplyPoint3x4({std::sin(angle), 0, std::cos(angle)});
        if (dir >= 0 && dir <= 2) {
            Quaternion q;
            if (dir == 0) q = Quaternion::lookRotation(p - c, up);
            if (dir == 1) q = Quaternion::lookRotation(c - p, up);
            if (dir == 2) q = Quaternion::lookRotation(Vector3::cross(c - p, up), Vector3::up());
            m = uniformTRS(p, q, drawscale);
        }
        if (arrow)
            DrawArrow(m);
        else
            DrawBlock(m);
    }
}
