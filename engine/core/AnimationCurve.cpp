/*
 * Keeps keys strictly ascending in time and blends between neighbours. Constructors and factories
 * go through setKeys, which sorts and removes duplicates; addKey and moveKey keep that order by
 * binary search. evaluate first wraps the time into the key range, then evaluateInside picks the
 * segment, whose division relies on no two keys sharing a time.
 */
#include "engine/core/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    setKeys(std::vector<Keyframe>(keys));
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    setKeys(std::move(keys));
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // NaN times cannot be ordered; dropping them keeps the sort's ordering strict.
    std::erase_if(keys, [](const Keyframe& k) { return std::isnan(k.time); });
    // Stable, so among equal times the first key given survives the unique pass, which compares
    // neighbours only. Times 2, 1, 2 end as 1 and the first 2.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

int AnimationCurve::addKey(Keyframe key) {
    if (std::isnan(key.time)) return -1;
    // The first key not earlier than the new one is both the insert position and the only place an
    // equal time can sit.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::moveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    Keyframe old = keys_[static_cast<size_t>(index)];
    // Removed first so a key can keep its own time while its value changes; if addKey refuses the
    // new time, the old key goes back.
    keys_.erase(keys_.begin() + index);
    int added = addKey(key);
    if (added < 0) addKey(old);
    return added;
}

void AnimationCurve::removeKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::duration() const {
    return keys_.size() < 2 ? 0.0f : keys_.back().time - keys_.front().time;
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails every comparison, so without this exit it would skip the wrapping and read the
    // last key.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;

    float first = keys_.front().time;
    float last = keys_.back().time;
    float span = last - first;
    if (time < first || time > last) {
        bool before = time < first;
        WrapMode mode = before ? preWrapMode : postWrapMode;
        // An infinite time has no place inside a loop; it reads as the nearer end.
        if (std::isinf(time)) mode = WrapMode::Clamp;
        switch (mode) {
        case WrapMode::Clamp:
            return before ? keys_.front().value : keys_.back().value;
        case WrapMode::Loop:
            // Wrapping works on the offset from the first key: with keys at 1 and 3, time 3.5 is
            // passed on as 2.5 with span 2.
            time = first + Mathf::repeat(time - first, span);
            break;
        case WrapMode::PingPong:
            time = first + Mathf::pingPong(time - first, span);
            break;
        }
    }
    return evaluateInside(time);
}

float AnimationCurve::evaluateInside(float time) const {
    // The first key whose time is past `time`; the segment is [right - 1, right].
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (right == keys_.end()) return keys_.back().value;
    if (right == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;

    // Tested before the arithmetic, where an infinite tangent would yield infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    float dt = k1.time - k0.time;
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    // Tangents are per second while t runs from 0 to 1, hence the scaling by dt. easeInOut(0, 0,
    // 2, 10) at 0.5 has t = 0.25 and h01 = 0.15625, giving 1.5625.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, value, 0.0f, 0.0f}};
    return AnimationCurve{Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0.0f, 0.0f}};
    // Reversed ends work too: from (2, 10) to (0, 0) the slope is 5, and setKeys reorders the
    // keys.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0.0f, 0.0f}};
    return AnimationCurve{Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}};
}

} // namespace engine
