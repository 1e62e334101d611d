/*
 * Holds the members that need GameObject as a complete type, above all the destructor, which
 * deletes the roots through unique_ptr.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int loadIndex) : name_(std::move(name)), loadIndex_(loadIndex) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

} // namespace engine
