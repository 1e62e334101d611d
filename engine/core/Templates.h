#pragma once
// Templates are named builders of object trees. instantiate runs one and marks the root with the
// template's name, so a copy of any instantiated object can be made by instantiating its template
// again. The builder runs inside one construction: awake and onEnable of the new components come
// after the whole tree exists, as for a scene builder.
//
// The registry is process-wide (builders are code, like scene builders); an unknown name, a
// builder that gives no root and a builder that throws are logged and give none.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Templates {
public:
    // Builds the template's root under parent (nullptr: the root of the scene objects are created
    // in) and returns it.
    using Builder = std::function<GameObject*(GameObject* parent)>;

    // A later registration of the same name replaces the earlier builder.
    static void registerTemplate(std::string name, Builder builder);
    static void unregisterTemplate(std::string_view name);
    static bool hasTemplate(std::string_view name);
    static std::vector<std::string> registeredTemplates();
    static void clear();

    static GameObject* instantiate(std::string_view name, GameObject* parent = nullptr);
    // A new copy of the template the original came from, named like the original; none (logged)
    // when the original was not made from a template.
    static GameObject* instantiateCopy(const GameObject* original, GameObject* parent = nullptr);
};

inline GameObject* instantiate(std::string_view name, GameObject* parent = nullptr) {
    return Templates::instantiate(name, parent);
}

} // namespace engine
