/*
 * Looks up a material's named floats and colours, which live in separate maps, and hands out the
 * two shared stock materials.
 */
#include "engine/core/render/Material.h"

namespace engine {

std::optional<float> Material::findFloat(std::string_view property) const {
    if (auto it = floats_.find(property); it != floats_.end()) return it->second;
    return std::nullopt;
}

std::optional<Color> Material::findColor(std::string_view property) const {
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    return std::nullopt;
}

// Cannot tell an unset property from one set to 0; findFloat can.
float Material::getFloat(std::string_view property) const {
    return findFloat(property).value_or(0.0f);
}
Color Material::getColor(std::string_view property) const {
    return findColor(property).value_or(Color::clear);
}

bool Material::hasProperty(std::string_view property) const {
    return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end();
}

std::shared_ptr<Material> Material::defaultMaterial() {
    // Every caller gets this same object, so a property set on it shows wherever it is used.
    static auto m = std::make_shared<Material>("Default");
    return m;
}

std::shared_ptr<Material> Material::greyedMaterial() {
    static auto m = std::make_shared<Material>("UI/Greyed");
    return m;
}

} // namespace engine
