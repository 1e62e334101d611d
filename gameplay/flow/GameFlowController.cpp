#include "gameplay/flow/GameFlowController.h"

#include "engine/core/Input.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"

void GameFlowController::preBoot() {
    TDebug::LogGreen("[GameFlowController] Pre boot");
    engine::Input::setMultiTouchEnabled(false);
}

void GameFlowController::gameStartAfterLoad() {
    TDebug::LogGreen("[GameFlowController] gameStartAfterLoad");
    AnimationHelper::playOnNextFrame(this, [this] { finalBootStep(); });
}

void GameFlowController::finalBootStep() {
    TDebug::LogGreen("[GameFlowController] finalBootStep");
    AnimationHelper::playOnNextFrame(this, [this] { finalBootContinuation(); });
}

void GameFlowController::finalBootContinuation() {}
