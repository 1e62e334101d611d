/*
 * Keeps colour and alpha keys sorted by time and samples the two lists separately, which lets
 * their key times differ. Sampling relies on the clamping and sorting done when the keys are set.
 */
#include "engine/core/render/Gradient.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

// The keys must be sorted and not empty. Times outside the first and last key take that key's
// value. In Fixed mode a time between two keys takes the later key's value.
template <class Key, class Get>
auto sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (mode == GradientMode::Fixed) return get(b);
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1.0f;
        return get(a) + (get(b) - get(a)) * f;
    }
    return get(keys.back());
}

} // namespace

Gradient Gradient::between(Color from, Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    for (auto& k : colors)
        k.time = Mathf::clamp01(k.time);
    for (auto& k : alphas)
        k.time = Mathf::clamp01(k.time);
    // Stable, so keys with equal times keep their given order and form a hard step: at that time
    // the first applies, just after it the last.
    std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color Gradient::evaluate(float time) const {
    time = Mathf::clamp01(time);
    Color c = Color::white;
    if (!colors_.empty()) c = sample(colors_, time, mode, [](const GradientColorKey& k) { return k.color; });
    // Replaces any alpha carried by the colour keys.
    c.a = alphas_.empty() ? 1.0f
                          : sample(alphas_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

} // namespace engine
