#pragma once
// Keyframed float curves: easing, fades and tuning shapes.
//
// Between two keys the value follows a cubic Hermite spline using the left key's outTangent and the
// right key's inTangent (slopes in value per second). An infinite tangent on either side makes that
// segment a step that holds the left key's value. Outside the keys the wrap modes apply.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys are always sorted by time; two keys never share a time.
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorts the keys; of keys with the same time the first one given is kept.
    void setKeys(std::vector<Keyframe> keys);
    // Inserts in time order and gives the key's index, or -1 when a key already has that time.
    int addKey(Keyframe key);
    int addKey(float time, float value) { return addKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Replaces the key at index (re-sorting by the new time) and gives its new index; -1 for a bad
    // index or a time another key already holds.
    int moveKey(int index, Keyframe key);
    void removeKey(int index);
    // The number of keys.
    int length() const { return static_cast<int>(keys_.size()); }
    // The time span from the first key to the last (0 for fewer than two keys).
    float duration() const;

    // 0 for an empty curve; a single key's value everywhere for one key.
    float evaluate(float time) const;

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // A flat curve from t0 to t1.
    static AnimationCurve constant(float t0, float t1, float value);
    // A straight line from (t0, v0) to (t1, v1); one key at (t0, v0) when the times are equal.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow start, slow finish.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float evaluateInside(float time) const;

    std::vector<Keyframe> keys_;
};

} // namespace engine
