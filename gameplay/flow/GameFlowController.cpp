/*
 * Takes the game from the loading screen to its first usable screen. After the load, two steps
 * each hand over to the next on a following frame, and the last one either resumes an unfinished
 * training fight or opens the fit-out screen. What the player has finished is read from the
 * tutorial progress.
 */
#include "gameplay/flow/GameFlowController.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/QualitySettings.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/boot/BootLoadingPanel.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/device/DeviceInfo.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/segments/SegmentController.h"
#include "state/tutorial/TutorialProgress.h"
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
    // This comes before the first-run check, which may start a session on the same overseer.
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->bootstrap();
    SegmentController::appDidBoot();
    if (!handleFirstPlaythrough()) startGame();
}

bool GameFlowController::handleFirstPlaythrough() {
    // Without a chosen character there is no fight to resume, so this check comes before the
    // dummies are looked at.
    if (!TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect)) {
        MenuController::showUI("FitoutPanel");
        return true;
    }
    const bool d1 = TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy1);
    const bool d2 = TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy2);
    const bool d3 = TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy3);
    int n = EnvironmentController::intForKey(kEnemyCountForTutorialKey);
    // A count of zero or less falls back to three dummies.
    if (n <= 0) n = 3;
    // Only the dummies the configuration asks for have to be done: with a count of 1 the first is
    // enough, with 2 the third is ignored. A count above 3 still checks just these three steps.
    if (d1 && (n < 2 || d2) && (n < 3 || d3)) return false;

    // The start index is zero-based and follows the furthest dummy done. With a count of 3, d1
    // alone gives 1 and d2 gives 2; with a count of 2, d1 alone gives 1.
    const int start = d2 && n > 2 ? 2 : (d1 && n > 1 ? 1 : 0);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    // False makes the caller fall back to startGame, so the player still gets a screen.
    if (!overseer) return false;
    TDebug::Log("[GameFlowController] Resuming the training fight at dummy " + std::to_string(start + 1));
    overseer->startNewSession(overseer->generateTutorialQuest1(start), true);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
    return true;
}

void GameFlowController::startGame() {
    MenuController::showUI("FitoutPanel");
}
