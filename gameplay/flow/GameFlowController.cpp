#include "gameplay/flow/GameFlowController.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/boot/BootLoadingPanel.h"

void GameFlowController::preBoot() {
    TDebug::LogGreen("[GameFlowController] Pre boot");
    engine::Input::setMultiTouchEnabled(false);
}

void GameFlowController::gameStartAfterLoad() {
    TDebug::LogGreen("[GameFlowController] gameStartAfterLoad");
    if (auto* overlay = engine::findObjectOfType<BootLoadingPanel>()) overlay->startAnimation();
    AnimationHelper::playOnNextFrame(this, [this] { finalBootStep(); });
}

void GameFlowController::finalBootStep() {
    TDebug::LogGreen("[GameFlowController] finalBootStep");
    AnimationHelper::playOnNextFrame(this, [this] { finalBootContinuation(); });
}

void GameFlowController::finalBootContinuation() {}
