#pragma once
// A colour gradient over 0..1 with separate colour and alpha keys, blended linearly between keys
// (or held at the left key in Fixed mode).

#include "engine/core/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        setKeys(std::move(colors), std::move(alphas));
    }
    // A gradient from one colour (alpha included) to another.
    static Gradient between(Color from, Color to);

    void setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }

    // White and opaque without keys.
    Color evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

} // namespace engine
