#pragma once
// Strength and length of a screen shake: the payload of the kShakeShake notification, boxed in
// a std::any by value.

struct ShakeParams {
    float strength = 0.0f;
    float duration = 0.0f; // seconds

    constexpr ShakeParams() = default;
    constexpr ShakeParams(float strength_, float duration_) : strength(strength_), duration(duration_) {}
};
