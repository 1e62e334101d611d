#pragma once
// The 3D rotations and affine matrices the debug drawing works in. The engine itself only turns
// objects about z, but the drawing's shapes lie in any plane (markers in the XZ plane, rings
// around an object), so they get the full form here.

#include "engine/core/Vector.h"

#include <cmath>

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion identity() { return {}; }

    static Quaternion angleAxis(float degrees, engine::Vector3 axis) {
        const engine::Vector3 a = axis.normalized();
        const float half = degrees * 3.14159265f / 360.0f;
        const float s = std::sin(half);
        return {a.x * s, a.y * s, a.z * s, std::cos(half)};
    }

    // Turns about z first, then x, then y, as object rotations are given in degrees.
    static Quaternion euler(engine::Vector3 degrees) {
        return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) *
               angleAxis(degrees.z, {0, 0, 1});
    }

    // The rotation that turns +Z onto `forward` and +Y as near `up` as it can be; the identity
    // for a forward of zero length.
    static Quaternion lookRotation(engine::Vector3 forward, engine::Vector3 up = {0, 1, 0}) {
        const engine::Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0) return identity();
        engine::Vector3 r = engine::Vector3::cross(up, f).normalized();
        // An up along the forward leaves no side: take any side square to the forward.
        if (r.sqrMagnitude() == 0)
            r = engine::Vector3::cross(
                    std::fabs(f.y) < 0.9f ? engine::Vector3{0, 1, 0} : engine::Vector3{1, 0, 0}, f)
                    .normalized();
        const engine::Vector3 u = engine::Vector3::cross(f, r);
        // Columns r, u, f of the rotation matrix.
        const float trace = r.x + u.y + f.z;
        Quaternion q;
        if (trace > 0) {
            const float s = std::sqrt(trace + 1) * 2;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
        } else if (r.x > u.y && r.x > f.z) {
            const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
            q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
            q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
        }
        return q;
    }

    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    engine::Vector3 rotate(engine::Vector3 v) const {
        // v + 2w(q x v) + 2 q x (q x v)
        const engine::Vector3 q{x, y, z};
        const engine::Vector3 t = engine::Vector3::cross(q, v) * 2.0f;
        return v + t * w + engine::Vector3::cross(q, t);
    }
};

// An affine transform as a 3 x 4 matrix (the fourth row of a 4 x 4 is always 0 0 0 1 here).
struct Matrix4x4 {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Matrix4x4 identity() { return {}; }

    // Scale, then rotation, then translation.
    static Matrix4x4 TRS(engine::Vector3 translation, const Quaternion& rotation, engine::Vector3 scale) {
        const engine::Vector3 columns[3] = {rotation.rotate({scale.x, 0, 0}),
                                            rotation.rotate({0, scale.y, 0}),
                                            rotation.rotate({0, 0, scale.z})};
        Matrix4x4 out;
        for (int c = 0; c < 3; ++c) {
            out.m[0][c] = columns[c].x;
            out.m[1][c] = columns[c].y;
            out.m[2][c] = columns[c].z;
        }
        out.m[0][3] = translation.x;
        out.m[1][3] = translation.y;
        out.m[2][3] = translation.z;
        return out;
    }

    engine::Vector3 multiplyPoint3x4(engine::Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
};
