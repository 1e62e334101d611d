#include "ui/layout/ChildLayout.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace childlayout {

std::vector<engine::GameObject*> children(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    if (parent == nullptr) return out;
    out.reserve(parent->childCount());
    for (size_t i = 0; i < parent->childCount(); ++i)
        out.push_back(parent->child(i));
    return out;
}

void adopt(engine::GameObject* parent, engine::GameObject* child) {
    if (parent == nullptr || child == nullptr || child == parent) return;
    // A parent cannot become a child of its own descendant.
    if (parent->isChildOf(child)) return;
    child->setParent(parent, true);
}

void clear(engine::GameObject* parent) {
    // Collected first: destroying at once while walking would shift the indices.
    const std::vector<engine::GameObject*> all = children(parent);
    const bool playing = engine::Application::isPlaying();
    for (engine::GameObject* child : all) {
        if (playing)
            engine::destroy(child);
        else
            engine::destroyImmediate(child);
    }
}

} // namespace childlayout
