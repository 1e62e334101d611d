#pragma once
// What the spacers share: their direct children in order, re-parenting a new child while keeping
// its world placement, and clearing every child (at once while a scene is edited, at the end of
// the frame while the game runs).

#include <vector>

namespace engine {
class GameObject;
}

namespace childlayout {

std::vector<engine::GameObject*> children(const engine::GameObject* parent);
void adopt(engine::GameObject* parent, engine::GameObject* child);
void clear(engine::GameObject* parent);

} // namespace childlayout
