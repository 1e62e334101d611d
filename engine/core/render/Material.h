#pragma once
// A material: a named shading and its named float and colour properties. The renderers know
// these properties:
//   "_OverlayCol" (colour): mixes the picture towards the colour by the colour's alpha (hit
//                           flashes, tints);
//   "_AlphaLevel" (float):  multiplies the picture's alpha (fades);
//   "_Color" (colour):      multiplies the picture's colour.
// Shading "UI/Greyed" draws in greys (disabled buttons); every other shading draws normally.

#include "engine/core/Color.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    explicit Material(std::string shader = "Default") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    std::string name;

    void setFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    void setColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }
    // 0 and clear for properties never set, as the original shaders read them.
    float getFloat(std::string_view property) const;
    Color getColor(std::string_view property) const;
    std::optional<float> findFloat(std::string_view property) const;
    std::optional<Color> findColor(std::string_view property) const;
    bool hasProperty(std::string_view property) const;

    bool greyed() const { return shader_ == "UI/Greyed"; }

    // Shared stock materials; copy one before changing it.
    static std::shared_ptr<Material> defaultMaterial();
    static std::shared_ptr<Material> greyedMaterial();

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

} // namespace engine
