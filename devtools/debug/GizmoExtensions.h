#pragma once
// Debug drawing for scene tools: markers, arrows, boxes, circles, dashed lines, capsules and
// rings of markers, drawn as straight lines (and rays and wire spheres) through engine::Gizmos in
// its current colour. They show only while the gizmo overlay is on (GizmoOverlaySwitch), so a
// player build draws nothing.
//
// A shape drawn from a point table is a closed outline, each point first mapped by the shape's
// transform. In the (position, rotation, size) forms a size at or below the smallest positive
// float is raised to it.

#include "devtools/debug/GizmoMath.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <span>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

class GizmoExtensions {
public:
    // Triangle and arrow in the XZ plane pointing to +Z, a Y-shaped blocking sign in the XZ
    // plane, and a unit square in the XY plane.
    static const std::vector<engine::Vector3>& TrianglePoints();
    static const std::vector<engine::Vector3>& ArrowPoints();
    static const std::vector<engine::Vector3>& BlockingPoints();
    static const std::vector<engine::Vector3>& SquarePoints();

    static engine::Camera* GizmoCamera();
    static void setGizmoCamera(engine::Camera* camera);
    static bool IsGizmoCamera() { return false; }

    // Points times s, then the transform (p, r, uniform s): the outline is s x s as large.
    static void DrawTriangle(engine::Vector3 p, const Quaternion& r, float s);
    static void DrawTriangle(const Matrix4x4& m);
    static void DrawArrow(engine::Vector3 p, const Quaternion& r, float s);
    static void DrawArrow(const Matrix4x4& m);
    // The transform (p, r, uniform s): the outline is s as large.
    static void DrawSquare(engine::Vector3 p, const Quaternion& r, float s);
    static void DrawBlock(engine::Vector3 p, const Quaternion& r, float s);
    static void DrawBlock(const Matrix4x4& m);
    // The twelve edges of the box.
    static void DrawBounds(engine::Vector3 centre, engine::Vector3 halfSizes);
    // Three segments through the point: along +Z, +Y and +X (or the object's own forward, up and
    // right), each reaching s to either side.
    static void DrawCross(engine::Vector3 v, float s);
    static void DrawCross(const engine::Transform* t, float s);
    static void DrawCross(std::span<const engine::Vector3> points, float s);
    // Dashes evened out so that whole ones fit; a gap of 0 is as long as a dash. A dash longer
    // than the line, or one of no positive finite length, draws the whole line once.
    static void DrawDashedLine(engine::Vector3 p1, engine::Vector3 p2, float length, float gapLength);
    // An octagon in the XY plane, and a 24-gon in the XZ plane.
    static void DrawWireCircle(engine::Vector3 centre, float r);
    static void DrawWireCircleXZ(engine::Vector3 centre, float r);
    // One ray along normal x scale x 0.1.
    static void DrawPlane(engine::Vector3 position, engine::Vector3 normal, float scale);
    // Rays along the object's forward (blue), up (green) and right (red); the colour stays red.
    static void DrawAxis(const engine::Transform* t, float scale);
    // Segments between consecutive points; nothing for fewer than two.
    static void DrawLineArray(std::span<const engine::Vector3> points);
    static void DrawWireCapsule(engine::Vector3 a, float ra, engine::Vector3 b, float rb);
    // A ring of arrows (or blocking signs) around the object's shape, in its own XZ plane: its
    // CollisionBox, else its picture (the renderer's world bounds, flat in depth). dir 0 points
    // outwards, 1 inwards, 2 along the ring; any other value draws each marker at the centre with
    // the half sizes as its scale. Nothing without a shape or with a count below 1 (logged).
    static void DrawCircleArray(const engine::Transform* transform, float drawscale, int dir, int count,
                                bool arrow);

    // The rotation of an object as the drawing works with it.
    static Quaternion rotationOf(const engine::Transform* t);
};
