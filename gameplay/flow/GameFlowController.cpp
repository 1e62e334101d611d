#include "gameplay/flow/GameFlowController.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/QualitySettings.h"
#include "foundation/log/TDebug.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/boot/BootLoadingPanel.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/device/DeviceInfo.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/segments/SegmentController.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"

void GameFlowController::preBoot() {
    TDebug::LogGreen("[GameFlowController] Pre boot");
    // Every panel is collected, booted and parked before any UI is shown.
    if (MenuController* menu = MenuController::instance()) menu->bootstrapAllPanels();
    LootDropTableController::instance().registerConfigsMethods();
    CloseButton::show(false);
    engine::Input::setMultiTouchEnabled(false);
}

void GameFlowController::gameStartAfterLoad() {
    TDebug::LogGreen("[GameFlowController] gameStartAfterLoad");
    if (auto* overlay = engine::findObjectOfType<BootLoadingPanel>()) overlay->startAnimation();
    AnimationHelper::playOnNextFrame(this, [this] { finalBootStep(); });
}

void GameFlowController::finalBootStep() {
    TDebug::LogGreen("[GameFlowController] finalBootStep");
    if (DeviceInfo::deviceQuality() == DeviceInfo::QualityLevel::Low)
        engine::QualitySettings::setAntiAliasing(0);
    AnimationHelper::playOnNextFrame(this, [this] { finalBootContinuation(); });
}

void GameFlowController::finalBootContinuation() {
    // Every pause item of the boot steps has registered by now.
    if (auto* pause = ApplicationPauseController::instance()) pause->appDidCompleteBooting();
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->bootstrap();
    SegmentController::appDidBoot();
}
