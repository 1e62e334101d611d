/*
 * Plays the panel's animation around the menu's own moves and lets one of two answers through:
 * continuing hands the run back to PlaytimeOverseer, cancelling winds it down and shows the game
 * over screen. buttonWasPressed is cleared at move-in, so after one answer both buttons stay dead
 * until the next showing.
 */
#include "progression/screens/ContinuePanel.h"

#include "engine/core/Engine.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/quests/ProgressDisplay.h"
#include "progression/screens/GameOverPanel.h"
#include "progression/screens/OfferRow.h"
#include "state/segments/SegmentController.h"

ContinuePanel::ContinuePanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

void ContinuePanel::panelWillMoveIn() {
    buttonWasPressed = false;
    // Put to its front while the panel is still arriving, so that panelDidMoveIn plays it from
    // there.
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->moveToFront();
}

void ContinuePanel::panelDidMoveIn() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goForward(nullptr);
    OfferRow::showSpecials(specials.get());
}

void ContinuePanel::panelWillMoveOut() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goReverse(nullptr);
}

void ContinuePanel::continueWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->continueSession();
}

void ContinuePanel::cancelWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    if (SoundController* sound = engine::findObjectOfType<SoundController>())
        sound->crossfadeToMusic(SoundController::kMainMusicKey, 0.0f);
    if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Hide();
    // The end of the game is reported only on this path, as a continued run has not ended.
    SegmentController::gameDidEnd();
    GameOverPanel::showGameOver();
}
