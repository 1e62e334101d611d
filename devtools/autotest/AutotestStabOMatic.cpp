#include "devtools/autotest/AutotestStabOMatic.h"

#include "devtools/autotest/AutotestController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/render/Screen.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "gameplay/hud/GameViewPanel.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "ui/menu/MenuController.h"

float AutotestStabOMatic::skillForAppName(const std::optional<std::string>& appName) {
    if (appName && *appName == "SNORVY1") return 0.1f;
    if (appName && *appName == "SNORVY2") return 0.05f;
    return 0.01f;
}

void AutotestStabOMatic::setUp() {
    if (didBoot) return;
    didBoot = true;
    gameViewPanel = getComponent<GameViewPanel>();
    skillLevel = skillForAppName(EnvironmentController::stringForKey("testBotAppName"));
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    engine::Handle<AutotestStabOMatic> self(this);
    NotificationServer& bus = NotificationServer::instance();
    bus.addObserver(bot->gameObject(), "LevelTransitionEnd",
                    Notification::Action([self](const std::any& note) {
                        if (AutotestStabOMatic* me = self.get()) me->levelTransitionEnd(note);
                    }));
    bus.addObserver(bot->gameObject(), "TestOMaticTargetEntered", Notification::SimpleAction([self] {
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

void AutotestStabOMatic::levelTransitionEnd(const std::any& note) {
    const int* level = std::any_cast<int>(&note);
    const int n = level ? *level : 0;
    if (engine::Random::value() <= skillLevel || n <= 0)
        targetToFailOn = -1;
    else
        targetToFailOn = engine::Random::range(0, n);
}

bool AutotestStabOMatic::canAttackTarget() const {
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
    if (!canAttackTarget()) return;
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (!overseer) return;
    if (overseer->hitsInCurrentLevel() != targetToFailOn)
        tapThePuzzle(0);
    else if (overseer->shouldShowGamePlayTutorial())
        tapThePuzzle(engine::Random::range(0.0f, 2.0f));
}

bool AutotestStabOMatic::fightIsShowing() {
    return MenuController::panelIsShowing("GameViewPanel") &&
           !MenuController::panelIsShowing("GameOverPanel");
}

bool AutotestStabOMatic::isTutorialVisible() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (!overseer || !overseer->shouldShowGamePlayTutorial()) return false;
    AutotestController* bot = AutotestController::instance();
    return bot && bot->getButton("TutorialButton") != nullptr;
}

void AutotestStabOMatic::tapThePuzzle(float delay) {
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
    AnimationHelper::playAfterDelay(this, delay + 0.2f, [] {
        if (AutotestController* bot = AutotestController::instanceIfPresent()) bot->upFinger();
    });
}

void AutotestStabOMatic::doAThing() {
    if (!fightIsShowing()) return;
    AutotestController* bot = AutotestController::instance();
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (!bot) return;
    if (overseer && overseer->shouldShowGamePlayTutorial()) {
        if (engine::Button* tutorial = bot->getButton("TutorialButton")) {
            pressButton(tutorial);
            return;
        }
    }
    if (bot->getButton(kPotions[0].hudButton) && engine::Random::value() < 0.2f) {
        pressButtonWithName(kPotions[engine::Random::range(0, static_cast<int>(kPotions.size()))].hudButton);
        return;
    }
    if (!flipflop)
        moveTheFinger();
    else if (canTapToStart())
        tapThePuzzle(0.1f);
    flipflop = !flipflop;
}

void AutotestStabOMatic::moveTheFinger() {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Vector3 point{w / 2 + engine::Random::range(-w / 3, w / 3),
                                h / 2 + engine::Random::range(-h / 3, h / 3), 0};
    bot->upFinger();
    bot->moveFingerToPosition(point, 0.1f);
}
