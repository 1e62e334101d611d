#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"

void buildUIScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {
    engine::GameObject::create("UIRoot");
}
