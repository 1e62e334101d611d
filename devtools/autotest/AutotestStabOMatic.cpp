/*
 * Subscribes to two messages and queues fight steps on the bot. The level message picks the damage
 * at which a target will be missed, and each target message compares the current hits with it and
 * taps or holds back. Apart from that, queueTasks puts one doAThing between two waits, which looks
 * at the screen and takes at most one step. Callbacks that need this component hold a handle, as
 * it may be gone by the time they run.
 */
#include "devtools/autotest/AutotestStabOMatic.h"

#include "devtools/autotest/AutotestController.h"
#include "devtools/config/DevtoolsTuningKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/render/Screen.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/hud/GameViewPanel.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "ui/menu/MenuController.h"

float AutotestStabOMatic::skillForAppName(const std::optional<std::string>& appName) {
    // A missing name and an unknown one both get the lowest skill.
    if (appName && *appName == "SNORVY1") return 0.1f;
    if (appName && *appName == "SNORVY2") return 0.05f;
    return 0.01f;
}

void AutotestStabOMatic::setUp() {
    // queueTasks calls this each time it runs, and a second subscription would deliver each
    // message twice. The flag goes up before the bot check below, so queueTasks makes sure of the
    // bot beforehand.
    if (didBoot) return;
    didBoot = true;
    gameViewPanel = getComponent<GameViewPanel>();
    skillLevel = skillForAppName(EnvironmentController::stringForKey(kTestBotAppNameKey));
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    engine::Handle<AutotestStabOMatic> self(this);
    NotificationServer& bus = NotificationServer::instance();
    bus.addObserver(bot->gameObject(), kLevelTransitionEnd,
                    Notification::Action([self](const std::any& note) {
                        if (AutotestStabOMatic* me = self.get()) me->levelTransitionEnd(note);
                    }));
    bus.addObserver(bot->gameObject(), kTestOMaticTargetEntered, Notification::SimpleAction([self] {
                        if (AutotestStabOMatic* me = self.get()) me->targetEntered();
                    }));
}

void AutotestStabOMatic::queueTasks() {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    TDebug::LogSalmon("AutotestStabOMatic queueTasks");
    setUp();
    bot->queueWait();
    bot->queueTask([self = engine::Handle<AutotestStabOMatic>(this)] {
        if (AutotestStabOMatic* me = self.get()) me->doAThing();
    });
    bot->queueWait();
}

int AutotestStabOMatic::plannedMiss(const std::optional<int>& level, float skill) {
    const int n = level.value_or(0);
    // The draw is made whatever the level, so a level without hit points costs the same draws.
    if (engine::Random::value() <= skill || n <= 0) return -1;
    return engine::Random::range(0, n);
}

void AutotestStabOMatic::levelTransitionEnd(const std::any& note) {
    // any_cast on a pointer gives null unless the note holds exactly an int; the level then counts
    // as 0 and no miss is planned.
    const int* level = std::any_cast<int>(&note);
    targetToFailOn = plannedMiss(level ? std::optional<int>(*level) : std::nullopt, skillLevel);
}

AutotestStabOMatic::TargetAnswer AutotestStabOMatic::answerTarget(bool canAttack, int damageDealt,
                                                                  int targetToFail, bool tutorial) {
    // With the miss planned at 2, windows at damage 0 and 1 are tapped at once and one at 2 is let
    // pass, or struck late in the tutorial. Without an attack prompt the plan isn't consulted.
    if (!canAttack) return TargetAnswer::ignore;
    if (damageDealt != targetToFail) return TargetAnswer::tapNow;
    // The tutorial waits for the tap, so even the planned miss is struck, only late.
    return tutorial ? TargetAnswer::tapAfterAWhile : TargetAnswer::letItPass;
}

AutotestStabOMatic::FightStep AutotestStabOMatic::nextStep(const FightView& view, bool& flipflop,
                                                           std::string& potion) {
    // The tutorial card comes before all else. Neither it nor a potion touches flipflop, so the
    // alternation resumes where it was.
    if (view.tutorial && view.tutorialButton) return FightStep::pressTutorial;
    if (view.potionButtons && engine::Random::value() < 0.2f) {
        static constexpr const char* kPotions[] = {"SpecialStrengthButton", "SpecialShieldButton",
                                                   "SpecialLightningButton", "SpecialIceButton"};
        // The range must match the length of kPotions, since its result is used as the index.
        potion = kPotions[engine::Random::range(0, 4)];
        return FightStep::drinkPotion;
    }
    const bool tap = flipflop;
    // Flipped even when there is nothing to start. From false, the steps run: move, tap or
    // nothing, move.
    flipflop = !flipflop;
    if (!tap) return FightStep::moveFinger;
    return view.canTapToStart ? FightStep::tapToStart : FightStep::nothing;
}

bool AutotestStabOMatic::canAttackTarget() const {
    // A missing panel or prompt counts as no attack, so targetEntered then ignores the window.
    const GameViewPanel* hud = gameViewPanel.get();
    const engine::GameObject* prompt = hud ? hud->tapToAttack.get() : nullptr;
    return prompt && prompt->activeInHierarchy();
}

bool AutotestStabOMatic::canTapToStart() const {
    const GameViewPanel* hud = gameViewPanel.get();
    const engine::GameObject* prompt = hud ? hud->tapToStart.get() : nullptr;
    return prompt && prompt->activeInHierarchy();
}

void AutotestStabOMatic::targetEntered() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (!overseer) return;
    switch (answerTarget(canAttackTarget(), overseer->hitsInCurrentLevel(), targetToFailOn,
                         overseer->shouldShowGamePlayTutorial())) {
    case TargetAnswer::tapNow:
        tapThePuzzle(0);
        break;
    case TargetAnswer::tapAfterAWhile:
        tapThePuzzle(engine::Random::range(0.0f, 2.0f));
        break;
    case TargetAnswer::ignore:
    case TargetAnswer::letItPass:
        break;
    }
}

bool AutotestStabOMatic::fightIsShowing() {
    return MenuController::panelIsShowing("GameViewPanel") &&
           !MenuController::panelIsShowing("GameOverPanel");
}

bool AutotestStabOMatic::isTutorialVisible() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    // Asks the overseer first, so outside the tutorial no button is looked up.
    if (!overseer || !overseer->shouldShowGamePlayTutorial()) return false;
    AutotestController* bot = AutotestController::instance();
    return bot && bot->getButton("TutorialButton") != nullptr;
}

void AutotestStabOMatic::tapThePuzzle(float delay) {
    // These checks hold only for the moment of the request. The tutorial card may appear during
    // the delay, so the callback looks again and in that case puts the finger down without calling
    // tapOMatic.
    if (!fightIsShowing() || isTutorialVisible()) return;
    engine::Handle<AutotestStabOMatic> self(this);
    AnimationHelper::playAfterDelay(this, delay, [self] {
        AutotestStabOMatic* me = self.get();
        AutotestController* bot = AutotestController::instanceIfPresent();
        if (!me || !bot) return;
        bot->downFinger();
        if (!me->isTutorialVisible())
            if (PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent()) overseer->tapOMatic();
    });
    // The finger goes up 0.2 seconds after it went down: a start tap with delay 0.1 presses at 0.1
    // and lifts at 0.3. The lift needs the bot alone, so it captures nothing.
    AnimationHelper::playAfterDelay(this, delay + 0.2f, [] {
        if (AutotestController* bot = AutotestController::instanceIfPresent()) bot->upFinger();
    });
}

void AutotestStabOMatic::doAThing() {
    if (!fightIsShowing()) return;
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    FightView view;
    view.tutorial = overseer && overseer->shouldShowGamePlayTutorial();
    // Looked up only when it matters, as each failed lookup is logged.
    engine::Button* tutorial = view.tutorial ? bot->getButton("TutorialButton") : nullptr;
    view.tutorialButton = tutorial != nullptr;
    // One lookup stands for all four potions, and it is skipped when the tutorial button has
    // already decided the step.
    if (!view.tutorialButton) view.potionButtons = bot->getButton("SpecialStrengthButton") != nullptr;
    view.canTapToStart = canTapToStart();
    std::string potion;
    switch (nextStep(view, flipflop, potion)) {
    case FightStep::pressTutorial:
        pressButton(tutorial);
        break;
    case FightStep::drinkPotion:
        pressButtonWithName(potion);
        break;
    case FightStep::moveFinger:
        moveTheFinger();
        break;
    case FightStep::tapToStart:
        tapThePuzzle(0.1f);
        break;
    case FightStep::nothing:
        break;
    }
}

void AutotestStabOMatic::moveTheFinger() {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Stays in the middle two thirds of each axis: a width of 1200 gives x from 200 to 1000.
    const engine::Vector3 point{w / 2 + engine::Random::range(-w / 3, w / 3),
                                h / 2 + engine::Random::range(-h / 3, h / 3), 0};
    bot->upFinger();
    bot->moveFingerToPosition(point, 0.1f);
}
