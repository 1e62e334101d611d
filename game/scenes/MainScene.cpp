#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "foundation/boot/BootController.h"
#include "foundation/timing/AnimationHelper.h"
#include "game/scenes/Curves.h"
#include "gameplay/flow/GameFlowController.h"

void buildMainScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {
    auto* helpers = engine::GameObject::create("AnimationHelper");
    setAnimationCurves(*helpers->addComponent<AnimationHelper>());

    auto* flow = engine::GameObject::create("GameFlowController")->addComponent<GameFlowController>();

    auto* bootObject = engine::GameObject::create("BootController");
    auto* boot = bootObject->addComponent<BootController>();
    boot->preBootEvent.addListener(flow, &GameFlowController::preBoot);
    boot->gameStartEvent.addListener(flow, &GameFlowController::gameStartAfterLoad);
    // The boot steps, in boot order. Steps that register content commands come before the
    // configuration step.
    boot->bootChain = {};
}
