/*
 * Small value types whose operations return new vectors, apart from the compound assignments,
 * which change the left operand. Vector3 repeats the Vector2 operations with z included and adds a
 * cross product. A Vector2 turns into a Vector3 implicitly, while the way back needs a cast.
 * Division by a scalar is unchecked, whereas normalized and moveTowards guard against a zero
 * length themselves.
 */
#pragma once
// Two- and three-component float vectors for positions, directions and sizes.
//
// Equality is approximate (squared distance below 1e-10), as game code compares positions that went
// through float arithmetic; use exact member comparison where bit equality matters.

#include <cmath>

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    // Needs no square root, so it is the cheaper choice for comparing lengths: a against b orders
    // the same as their squares.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    // A vector too short to have a direction normalises to zero rather than to NaN.
    Vector2 normalized() const {
        // {3, 4} has length 5 and becomes {0.6, 0.8}. The 1e-5 limit is the square root of the
        // 1e-10 used by operator==, so the vectors cut to zero are about those that compare equal
        // to zero.
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    // Positive when the two point less than 90 degrees apart, 0 when perpendicular: {1, 2} with
    // {3, 4} gives 3 + 8 = 11.
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t outside 0..1 runs past the ends: from {0, 0} to {10, 20}, t 1.5 gives {15, 30}.
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // t is clamped to 0..1.
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
        // A t of 1.5 is cut to 1 and one of -0.5 to 0. NaN fails both comparisons and passes
        // through to the result.
        return lerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float m = d.magnitude();
        // Returning the target itself prevents overshooting and lets a repeated move finish
        // exactly on it. The test for 0 matters when the step is negative, where m <=
        // maxDistanceDelta fails and the division below would be 0 / 0.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        // From {0, 0} towards {3, 4} with step 1 the result is {0.6, 0.8}. A negative step moves
        // away from the target.
        return {current.x + d.x / m * maxDistanceDelta, current.y + d.y / m * maxDistanceDelta};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // A divisor of 0 gives infinities or NaN; callers must rule it out.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
// The tolerance is absolute: 0.000005 apart is equal (2.5e-11), 0.00002 apart is not (4e-10). Near
// 1000, neighbouring floats lie about 0.00006 apart, so there the test is in effect exact. It is
// not transitive, so it does not suit hashing or grouping.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Being the plain negation of ==, it is true when a component is NaN, even for a vector compared
// with itself.
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit so 2D positions can be handed to transforms; z becomes 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Explicit: dropping z loses information.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    Vector3 normalized() const {
        float m = magnitude();
        // The length includes z, so a vector with a large z gets small x and y; convert to Vector2
        // first for a direction in the plane.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: right() with
    // up() gives forward(), up() with right() gives back().
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Depth counts here: two points at the same x and y but with z 0 and 10 are 10 apart.
    static float distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // t is clamped to 0..1.
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return lerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float m = d.magnitude();
        // Same arrival rule as in Vector2, with z part of the distance still to go.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        // From the origin towards {0, 3, 4} with step 2, m is 5 and k is 0.4, giving {0, 1.2,
        // 1.6}.
        float k = maxDistanceDelta / m;
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

// A Vector2 operand is converted with z 0, so {1, 2, 3} plus Vector2 {1, 1} gives {2, 3, 3}.
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
// z takes part, so objects at the same place but on different depths compare unequal.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

} // namespace engine
