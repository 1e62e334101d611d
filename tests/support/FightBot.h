#pragma once
// Plays fights on the real scenes as the autotest bot does: the first tap of a waiting stage
// starts the paddle, and every kTestOMaticTargetEntered strikes. Switch `striking` off to let
// the paddle run through the window (a miss).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <functional>
#include <memory>

namespace testsupport {

class FightBot {
public:
    bool striking = true;
    int strikes = 0;

    FightBot() {
        owner_ = engine::GameObject::create("FightBot");
        owner_->setDontDestroyOnLoad(true);
        NotificationServer::instance().addObserver(owner_, kTestOMaticTargetEntered,
                                                   Notification::SimpleAction([this] {
                                                       if (!striking) return;
                                                       ++strikes;
                                                       if (auto* driver = PlaytimeOverseer::instance())
                                                           driver->tapOMatic();
                                                   }));
    }

    static Puzzle* livePuzzle() {
        for (Puzzle* p : engine::findObjectsOfType<Puzzle>())
            if (p->gameObject()->activeInHierarchy()) return p;
        return nullptr;
    }

    // Game time runs this many times faster while the bot plays, so a test needs fewer frames;
    // everything that waits (timelines, delays, the paddle) waits in game time alike.
    float speed = 3.0f;

    // Steps until `done`, starting each waiting stage; false when `frames` run out first.
    bool playUntil(RealScenes& game, const std::function<bool()>& done, int frames) const {
        const float before = engine::Time::timeScale();
        engine::Time::setTimeScale(speed);
        bool reached = false;
        for (int i = 0; i < frames && !reached; ++i) {
            reached = done();
            if (reached) break;
            if (Puzzle* p = livePuzzle(); p && !p->started() && !p->missed() && !p->paused())
                if (auto* driver = PlaytimeOverseer::instance()) driver->tapOMatic();
            game.step();
        }
        engine::Time::setTimeScale(before);
        return reached || done();
    }

    // Out of a fight: a camp of the wilds cut to its last stage before the campfire of `level`,
    // its enemy falling to one strike, played until the campfire shows; false when it never does.
    bool playToTheCampfire(RealScenes& game, int level) const {
        PlaytimeOverseer* driver = PlaytimeOverseer::instance();
        std::shared_ptr<QuestDefinition> camp = driver->generateWildsQuest(level - 1);
        camp->Stages.resize(1);
        driver->startNewSession(camp, true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        driver->setDamagePerHit(level);
        return playUntil(
                   game, [] { return MenuController::panelIsShowing("CheckpointPanel"); }, 3000) &&
               driver->currentLevel() == level;
    }

private:
    engine::GameObject* owner_ = nullptr;
};

} // namespace testsupport
