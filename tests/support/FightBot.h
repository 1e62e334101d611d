#pragma once
// Plays fights on the real scenes as the autotest bot does: the first tap of a waiting stage
// starts the paddle, and every "TestOMaticTargetEntered" strikes. Switch `striking` off to let
// the paddle run through the window (a miss).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "tests/support/RealScenes.h"

#include <functional>

namespace testsupport {

class FightBot {
public:
    bool striking = true;
    int strikes = 0;

    FightBot() {
        owner_ = engine::GameObject::create("FightBot");
        owner_->setDontDestroyOnLoad(true);
        NotificationServer::instance().addObserver(owner_, "TestOMaticTargetEntered",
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

private:
    engine::GameObject* owner_ = nullptr;
};

} // namespace testsupport
