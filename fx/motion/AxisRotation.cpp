/*
 * Converts Euler angles to matrices, combines turns by multiplying them and reads the angles back,
 * because Euler angles cannot simply be added for a general axis. Angles from that path come back
 * in [0, 360).
 */
#include "fx/motion/AxisRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace axisrotation {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

using Matrix = std::array<std::array<float, 3>, 3>;

Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
    return out;
}

// u must have length 1, or the matrix would distort as well as turn; callers pass a basis vector
// or a normalized axis.
Matrix axisAngle(engine::Vector3 u, float degrees) {
    const float a = degrees * kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a), t = 1 - c;
    return Matrix{{{t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
                   {t * u.x * u.y + s * u.z, t * u.y * u.y + c, t * u.y * u.z - s * u.x},
                   {t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c}}};
}

// R = Ry(y) * Rx(x) * Rz(z).
Matrix fromEuler(engine::Vector3 e) {
    const Matrix rx = axisAngle({1, 0, 0}, e.x);
    const Matrix ry = axisAngle({0, 1, 0}, e.y);
    const Matrix rz = axisAngle({0, 0, 1}, e.z);
    return multiply(ry, multiply(rx, rz));
}

float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float; this keeps the result
    // below 360.
    return d >= 360.0f ? 0.0f : d;
}

engine::Vector3 toEuler(const Matrix& m) {
    // Rounding can push the entry just past 1 in size, where asin would return NaN.
    const float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0, z = 0;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same line, so z stays 0 and y takes
        // the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[2][0], m[0][0]);
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

bool isForwardAxis(engine::Vector3 axis) {
    return axis.x == 0 && axis.y == 0 && axis.z != 0;
}

} // namespace

engine::Vector3 eulerForAxisAngle(engine::Vector3 axis, float degrees) {
    // Only the sign of axis.z counts, not its length: (0, 0, -2) with 30 degrees gives z = -30.
    if (isForwardAxis(axis)) return {0, 0, axis.z > 0 ? degrees : -degrees};
    if (axis.sqrMagnitude() == 0) return {0, 0, 0};
    return toEuler(axisAngle(axis.normalized(), degrees));
}

void rotate(engine::Transform& transform, engine::Vector3 axis, float degrees, bool selfSpace) {
    if (axis.sqrMagnitude() == 0 || degrees == 0) return;
    const float signedDegrees = isForwardAxis(axis) && axis.z < 0 ? -degrees : degrees;
    if (selfSpace) {
        // A turn about the object's own forward axis is a change of its last-applied angle.
        const engine::Vector3 e = transform.localEulerAngles();
        // z is the innermost turn in the Euler order, so adding to it is a self-space turn
        // whatever x and y are.
        if (isForwardAxis(axis)) {
            transform.setLocalEulerAngles({e.x, e.y, e.z + signedDegrees});
            return;
        }
        // The new turn multiplies on the right to act in the object's own space; the world-space
        // case below puts it on the left.
        transform.setLocalEulerAngles(toEuler(multiply(fromEuler(e), axisAngle(axis.normalized(), degrees))));
        return;
    }
    const engine::Vector3 world = transform.eulerAngles();
    // Adding to z matches a world-space turn only while x and y are 0; a tilted object needs the
    // matrices.
    if (isForwardAxis(axis) && world.x == 0 && world.y == 0) {
        transform.setEulerAngles({0, 0, world.z + signedDegrees});
        return;
    }
    transform.setEulerAngles(toEuler(multiply(axisAngle(axis.normalized(), degrees), fromEuler(world))));
}

engine::Vector3 randomUnitVector() {
    const float z = engine::Random::range(-1.0f, 1.0f);
    const float theta = engine::Random::range(0.0f, 2 * kPi);
    // A uniform height with a uniform angle spreads points evenly over the sphere; r is the
    // circle's radius at that height, and max keeps rounding from giving sqrt a negative.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(theta), r * std::sin(theta), z};
}

float varied(float value, float fraction) {
    return value + engine::Random::range(-fraction * value, fraction * value);
}

} // namespace axisrotation
