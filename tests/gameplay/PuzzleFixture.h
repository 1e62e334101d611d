/*
 * Puts one Puzzle into a hand-built scene and plays it frame by frame. The constructor creates the
 * objects, wires them into the puzzle's fields and starts recording its sounds and three of its
 * notifications. The puzzle stands still until boot() is called, so a test can change tuning or
 * fields in between. After that, tap() drives it, and sounds and posts hold what it did.
 */
#pragma once
// One tap puzzle on a straight track of length 20 along x, with its markers and four track meshes,
// no session driver and no event system. Taps go through engine::Input.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/puzzle/Puzzle.h"
#include "tests/state/StateFixture.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace puzzletest {

class PuzzleTest : public statetest::StateTest {
protected:
    PuzzleTest() {
        // The hooks are static and outlive a test. Starting from a fresh set drops lambdas that
        // still point at an earlier fixture.
        Puzzle::hooks() = PuzzleHooks{};
        Puzzle::hooks().playSound = [this](std::string_view key) { sounds.emplace_back(key); };
        auto* root = engine::GameObject::create("Layout");
        spline = root->addComponent<BezierSpline>();
        // Control points at even thirds make a cubic curve advance evenly: x is 20 times the curve
        // parameter, so 0.25 lies at x = 5.
        spline->points = {{0, 0, 0}, {20.0f / 3, 0, 0}, {40.0f / 3, 0, 0}, {20, 0, 0}};
        puzzle = engine::GameObject::create("Puzzle", root)->addComponent<Puzzle>();
        puzzle->spline = spline;
        puzzle->target = engine::GameObject::create("Target", root);
        puzzle->paddle = engine::GameObject::create("Paddle", root);
        puzzle->missIcon = engine::GameObject::create("MissIcon", root);
        puzzle->paddleShield = engine::GameObject::create("Shield", root);
        puzzle->paddleStrengthEffect = engine::GameObject::create("Strength", root);
        puzzle->frozenSplineEffect = engine::GameObject::create("Frozen", root);
        puzzle->hitEffectTransform = engine::GameObject::create("HitFx", root)->transform();
        for (int i = 0; i < 4; ++i) {
            auto* mesh = engine::GameObject::create("Mesh" + std::to_string(i), root)
                             ->addComponent<BezierSplineMesh>();
            // The puzzle and the spline list the same four meshes, so both work on the same
            // objects.
            puzzle->splineMeshes.emplace_back(mesh);
            spline->meshes.emplace_back(mesh);
        }
        puzzle->splineMeshColorsStandard.push_back({1, 2, 3, 255});
        puzzle->splineMeshColorsIce.push_back({4, 5, 6, 255});
        window = engine::GameObject::create("Window", root)->addComponent<BezierSplineMesh>();
        window->renderPartialSpline = true;
        window->spline = spline;
        puzzle->partialSplineMesh = window;
        for (std::string_view name : {kPlayerStartedLevel, kHitTarget, kMissedTarget}) {
            // The observer runs long after this loop has ended, so it captures its own copy of the
            // name.
            std::string key(name);
            NotificationServer::instance().addObserver(
                observer, key,
                Notification::Action([this, key](const std::any& p) { posts[key].push_back(p); }));
        }
    }

    void boot(bool failOnMiss = true) {
        step();
        puzzle->Bootstrap();
        puzzle->StartGameplay(failOnMiss, true);
    }

    // A touch that begins on the next frame and ends on the one after.
    void tap() {
        engine::Input::queueTouch(0, engine::TouchPhase::Began, {100, 100});
        step();
        engine::Input::queueTouch(0, engine::TouchPhase::Ended, {100, 100});
        step();
    }

    // Starts the paddle and runs it into the window.
    void startAndEnterWindow() {
        tap();
        // A miss also ends the wait, so a paddle that fails stops here instead of using up the
        // step limit. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(stepUntil([this] { return puzzle->insideTarget() || puzzle->missed(); }));
        ASSERT_FALSE(puzzle->missed());
    }

    // A name the constructor does not observe also counts 0, so a zero proves something only for
    // the three observed ones.
    int postCount(std::string_view name) { return static_cast<int>(posts[std::string(name)].size()); }
    static void setTuning(std::string_view key, std::string_view value) {
        EnvironmentController::addEnvironmentValueForKey(value, key);
    }

    engine::GameObject* observer = engine::GameObject::create("Observer");
    BezierSpline* spline = nullptr;
    Puzzle* puzzle = nullptr;
    BezierSplineMesh* window = nullptr;
    std::vector<std::string> sounds;
    std::map<std::string, std::vector<std::any>> posts;
};

} // namespace puzzletest
