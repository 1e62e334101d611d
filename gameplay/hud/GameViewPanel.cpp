/*
 * Drives the fight's HUD through a level: bus notifications switch the tap prompts, the close
 * button and the potion bar, while the button handlers pass presses on to the PlaytimeOverseer.
 * LevelTransitionEnd puts up the waiting state and PlayerStartedLevel clears it for the attack; a
 * miss may then bring up the tutorial card, and a kill plays the wanted poster. The press handlers
 * share buttonWasPressed_, so a press is ignored while an earlier one is still being dealt with.
 */
#include "gameplay/hud/GameViewPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/hud/HudHooks.h"
#include "gameplay/hud/SpecialAbilityButton.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

#include <algorithm>
#include <string>

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

bool isActive(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

bool fightingTheDummy() {
    const Enemy* enemy = Enemy::instanceIfPresent();
    return enemy && enemy->IsTutorialEnemy();
}

// This list must match the names registered in start. One left out here would stay registered
// after onDestroy, with a callback that points to a destroyed panel.
constexpr std::string_view kObserved[] = {kLevelTransitionEnd, kPlayerStartedLevel, kEnemyWasKilled,
                                          kMissedTarget, kCriticalHit};

} // namespace

namespace {
HudHooks hudHooks;
}

HudHooks& HudHooks::current() {
    return hudHooks;
}

GameViewPanel::GameViewPanel() {
    handle("panelWillMoveIn", &GameViewPanel::panelWillMoveIn);
    // SpecialButtonWasPressed refuses potions while this flag is set; the next panelWillMoveIn
    // clears it.
    handle("panelWillMoveOut", [this](const std::any&) { leaving_ = true; });
}

void GameViewPanel::start() {
    mainCamera_ = engine::Camera::main();
    if (auto* canvas = getComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = canvas->rootCanvas();
        // CriticalHit turns viewport fractions into positions on this rectangle, so the root
        // canvas is preferred to a nested one.
        canvasRect_ = (root ? root : canvas)->rectTransform();
    }
    if (SimpleAnimator* poster = wantedPosterAnimator.get()) poster->moveToFront();
    NotificationServer& bus = NotificationServer::instance();
    bus.addObserver(this, kLevelTransitionEnd, Notification::SimpleAction([this] { LevelTransitionEnd(); }));
    bus.addObserver(this, kPlayerStartedLevel, Notification::SimpleAction([this] { PlayerStartedLevel(); }));
    bus.addObserver(this, kEnemyWasKilled, Notification::SimpleAction([this] { EnemyWasKilled(); }));
    bus.addObserver(this, kMissedTarget, Notification::SimpleAction([this] { MissedTarget(); }));
    bus.addObserver(this, kCriticalHit,
                    Notification::Action([this](const std::any& note) { CriticalHit(note); }));
    observing_ = true;
}

void GameViewPanel::onDestroy() {
    if (!observing_) return;
    for (std::string_view name : kObserved)
        NotificationServer::instance().removeObserver(this, name);
    observing_ = false;
}

void GameViewPanel::panelWillMoveIn() {
    // A return from the shop keeps the prompts and potion bar as the player left them; any other
    // entry resets them to the waiting state, with the potion buttons off until ShowSpecials.
    if (!isComingBackFromShop_) {
        showClose(false);
        setActive(tapToStart, true);
        setActive(tapToAttack, false);
        if (SimpleAnimator* mover = tapTextAreaMover.get()) mover->moveToFront();
        setActive(tutorial, false);
        if (SimpleAnimator* bar = specialAbilities.get()) bar->moveToFront();
        isShowingSpecials_ = false;
        setPotionButtonsActive(false);
    }
    // Reset on both kinds of entry, so a critical-hit text cut off halfway doesn't linger on the
    // HUD.
    if (SimpleAnimator* crit = criticalHitAnimator.get()) {
        crit->stop();
        crit->moveToFront();
    }
    isComingBackFromShop_ = false;
    buttonWasPressed_ = false;
    leaving_ = false;
}

void GameViewPanel::showClose(bool visible) {
    setActive(closeButton, visible);
}

void GameViewPanel::tapAreaIn() {
    if (!showTapTextArea) return;
    if (SimpleAnimator* mover = tapTextAreaMover.get()) mover->goForward();
}

void GameViewPanel::tapAreaOut() {
    if (!showTapTextArea) return;
    if (SimpleAnimator* mover = tapTextAreaMover.get()) mover->goReverse();
}

void GameViewPanel::hideSpecials() {
    if (!isShowingSpecials_) return;
    sinkSpecials();
}

// Below the screen the potion buttons are out of reach, and they stay so for everyone: a press
// there (the autotest bot's, which looks buttons up by name) would drink or open the shop in the
// middle of a stage, with the paddle running.
void GameViewPanel::setPotionButtonsActive(bool active) {
    SimpleAnimator* bar = specialAbilities.get();
    if (!bar) return;
    for (SpecialAbilityButton* button :
         bar->gameObject()->getComponentsInChildren<SpecialAbilityButton>(true))
        button->gameObject()->setActive(active);
}

void GameViewPanel::sinkSpecials() {
    // Unlike hideSpecials, this doesn't check whether the bar is up. The flag drops at once, but
    // the buttons are switched off only when the bar has finished sinking.
    isShowingSpecials_ = false;
    SimpleAnimator* bar = specialAbilities.get();
    if (!bar) return;
    bar->goReverse([self = engine::Handle<GameViewPanel>(this)] {
        // ShowSpecials may have raised the bar again before this callback runs; the flag is then
        // true and the buttons must stay on.
        if (GameViewPanel* me = self.get(); me && !me->isShowingSpecials_) me->setPotionButtonsActive(false);
    });
}

void GameViewPanel::LevelTransitionEnd() {
    activePuzzle_ = nullptr;
    // The close button is withheld during the training fight, so it can't be left that way.
    showClose(!fightingTheDummy());
    setActive(tapToStart, true);
    setActive(tapToAttack, false);
    tapAreaIn();
    ShowSpecials();
    // This also frees the guard for a potion whose callback gave up because the level had changed.
    buttonWasPressed_ = false;
}

void GameViewPanel::ShowSpecials() {
    const bool knowsAPotion =
        TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::SpecialStrength) ||
        TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::SpecialShield) ||
        TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::SpecialLightning) ||
        TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::SpecialIce);
    // Until one potion tutorial is completed the bar stays down and its buttons stay off.
    if (!knowsAPotion) return;
    isShowingSpecials_ = true;
    setPotionButtonsActive(true);
    if (SimpleAnimator* bar = specialAbilities.get()) bar->goForward();
}

void GameViewPanel::PlayerStartedLevel() {
    // The layout may differ from the last level's, so the next critical hit has to look for the
    // active puzzle again.
    activePuzzle_ = nullptr;
    showClose(false);
    setActive(tapToStart, false);
    setActive(tapToAttack, true);
    setActive(tutorial, false);
    hideSpecials();
}

void GameViewPanel::EnemyWasKilled() {
    // The poster takes the picture the enemy has at this moment. If a link in this chain is
    // missing, the poster keeps its former picture but still plays.
    if (engine::Image* poster = wantedPosterEnemy.get())
        if (const Enemy* enemy = Enemy::instanceIfPresent())
            if (engine::VectorRenderer* renderer = enemy->EnemyRenderer.get())
                poster->picture = renderer->picture;
    if (SimpleAnimator* animator = wantedPosterAnimator.get()) animator->goForward();
    tapAreaOut();
}

void GameViewPanel::MissedTarget() {
    tapAreaOut();
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    if (driver && driver->shouldShowGamePlayTutorial()) ShowTutorial(driver->currentLevel());
}

void GameViewPanel::ShowTutorial(int /*level*/) {
    setActive(tutorial, true);
    if (SimpleAnimator* mover = tutorialMover.get()) mover->goForward();
    // The attack prompt is on only once the level has started, so it tells a card shown after a
    // miss from one shown before the first tap.
    const bool missed = isActive(tapToAttack);
    if (engine::Text* heading = tutorialHeading.get())
        heading->setText(
            LocalizationController::stringForKey(missed ? "tutorial_missed" : "tutorial_hit_the_target"));
    if (engine::Text* more = tutorialTapToContinue.get())
        more->setText(LocalizationController::stringForKey(missed ? "tap_to_retry" : "tap_to_start"));
    if (engine::Text* description = tutorialDescription.get())
        description->setText(LocalizationController::stringForKey(
            fightingTheDummy() ? "tutorial_description_1" : "tutorial_description_2"));
    tutorialShowTime_ = engine::Time::time();
}

void GameViewPanel::TutorialWasTapped() {
    // The card can't be dismissed until delayForTutorialSkip has passed, so a tap meant for the
    // fight doesn't close it unread. The guard drops further taps while the card slides away.
    if (engine::Time::time() - tutorialShowTime_ < delayForTutorialSkip || buttonWasPressed_) return;
    buttonWasPressed_ = true;
    auto done = [self = engine::Handle<GameViewPanel>(this)] {
        GameViewPanel* me = self.get();
        if (!me) return;
        setActive(me->tutorial, false);
        // The card is hidden before the overseer resets, and the guard is released last, so no HUD
        // press gets in between.
        if (PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent()) driver->resetFromTutorial();
        me->buttonWasPressed_ = false;
    };
    if (SimpleAnimator* mover = tutorialMover.get())
        mover->goReverse(done);
    else
        done();
}

void GameViewPanel::CloseButtonWasPressed() {
    if (buttonWasPressed_) return;
    // The guard is not released here: the HUD buttons stay locked until the next
    // LevelTransitionEnd or panelWillMoveIn.
    buttonWasPressed_ = true;
    tapAreaOut();
    hideSpecials();
    if (PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent()) driver->forceSessionEnd();
    showClose(false);
}

void GameViewPanel::SpecialButtonWasPressed(SpecialAbilityType specialAbility) {
    // A potion pressed as the HUD slides away after the fight would open the shop with the
    // ended fight as its way back, and its close would bring back a HUD with nothing to fight.
    if (buttonWasPressed_ || leaving_) return;
    buttonWasPressed_ = true;
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    if (!driver) {
        buttonWasPressed_ = false;
        return;
    }
    // Only a balance of exactly zero leads to the shop; any other value goes on to use the potion.
    if (driver->getSpecialAbilityBalance(specialAbility) != 0) {
        // The level is remembered so that the callback can tell whether the fight has moved on in
        // the meantime.
        const int level = driver->currentLevel();
        showClose(false);
        tapAreaOut();
        sinkSpecials();
        driver->useSpecialAbility(specialAbility, 0.5f,
                                  [self = engine::Handle<GameViewPanel>(this), level, specialAbility] {
                                      GameViewPanel* me = self.get();
                                      PlaytimeOverseer* d = PlaytimeOverseer::instanceIfPresent();
                                      // If the potion's effect ended the level, the waiting state
                                      // must not be put back over the next one. The guard then
                                      // stays set until LevelTransitionEnd or panelWillMoveIn
                                      // clears it.
                                      if (!me || !d || d->currentLevel() != level) return;
                                      me->showClose(true);
                                      me->tapAreaIn();
                                      me->ShowSpecials();
                                      me->buttonWasPressed_ = false;
                                      if (HudHooks::current().logSpecialAbilityUsed)
                                          HudHooks::current().logSpecialAbilityUsed(1, specialAbility);
                                  });
        return;
    }
    // Set before the shop is called, as panelWillMoveIn reads it on the way back to keep the HUD's
    // layout.
    isComingBackFromShop_ = true;
    // The shop is a separate screen: the guard must not outlive this press, or a shop that
    // returns without moving the HUD in again would leave every HUD button dead.
    buttonWasPressed_ = false;
    MenuController::callUIWithReturn("ShopPanel", {}, "GameView", {});
}

void GameViewPanel::CriticalHit(const std::any& note) {
    // The pointer is null when the note holds anything but an int, so a wrong type and a count
    // below 1 are both turned away here.
    const int* count = std::any_cast<int>(&note);
    if (!count || *count <= 0) {
        TDebug::LogError(
            "[GameViewPanel] CriticalHit - Was passed an invalid consecutive critical hit count");
        return;
    }
    // The search through all puzzles runs only when no layout is remembered, so later hits in the
    // same level reuse the result. If several are active, the last one found wins.
    if (!activePuzzle_) {
        // The shown layout: every layout is a Puzzle, and only the active one is live.
        Puzzle* found = nullptr;
        for (Puzzle* p : engine::findObjectsOfType<Puzzle>())
            if (p->gameObject()->activeInHierarchy()) found = p;
        activePuzzle_ = found;
    }
    Puzzle* puzzle = activePuzzle_.get();
    if (!puzzle) {
        TDebug::LogError("[GameViewPanel] CriticalHit - Could not find any Puzzles");
        return;
    }
    engine::Camera* camera = mainCamera_.get();
    engine::RectTransform* canvas = canvasRect_.get();
    SimpleAnimator* animator = criticalHitAnimator.get();
    engine::GameObject* target = puzzle->target.get();
    // Only the placing depends on these four. Without the camera, canvas or target the text is
    // still set and played, at the position it had before.
    if (camera && canvas && animator && target) {
        const engine::Vector3 v = camera->worldToViewportPoint(target->transform()->position());
        const engine::Rect r = canvas->rect();
        const float w = r.width, h = r.height;
        // The viewport runs from 0 to 1 and the canvas position is measured from the centre. On a
        // canvas 1000 wide, 0.9 gives 900 - 500 = 400.
        float x = v.x * w - w / 2;
        auto* rect = animator->gameObject()->getComponent<engine::RectTransform>();
        // Near an edge of the screen the text is kept whole on it.
        if (rect) {
            // This is how far the centre may move sideways. A text 300 wide on that canvas gets
            // (1000 - 300) / 2 = 350, so 400 is pulled back to 350. A text wider than the canvas
            // gets 0 and stays centred, and the max keeps the clamp's bounds in order.
            const float room = std::max(0.0f, (w - rect->rect().width) / 2);
            x = std::clamp(x, -room, room);
        }
        if (rect)
            rect->setAnchoredPosition({x, v.y * h - h / 2 + criticalHitLift});
        else
            animator->transform()->setLocalPosition({x, v.y * h - h / 2 + criticalHitLift, 0});
    }
    if (engine::Text* text = criticalHitText.get()) {
        std::string line = LocalizationController::stringForKey("critical_hit");
        // The translated line marks the place of the count with "<1>"; a line without the marker
        // is shown as it is.
        if (size_t at = line.find("<1>"); at != std::string::npos)
            line.replace(at, 3, std::to_string(*count));
        text->setText(line);
    }
    if (animator) animator->goForward();
}
