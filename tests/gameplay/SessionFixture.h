#pragma once
// A booted state store, one session driver with every outside hook recorded, and one or more fake
// puzzles. Timelines are left unset, so each finishes on the frame after it starts.
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "fx/bus/FxMessages.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "tests/state/StateFixture.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sessiontest {

class FakePuzzle : public SessionPuzzle {
public:
    int starts = 0, continues = 0, shieldsApplied = 0, shieldsHidden = 0, ghostTaps = 0, strength = 0,
        ice = 0;
    bool paused = false;
    // Only the ice is cleared by a restart, and only on request: after two ice specials isIcy() is
    // true, and a start with resetEffects sets the count back to 0. The other counters run on for
    // the whole test.
    void StartGameplay(bool, bool resetEffects) override {
        ++starts;
        if (resetEffects) ice = 0;
    }
    void Continue() override { ++continues; }
    void ApplyShieldSpecial() override { ++shieldsApplied; }
    void ApplyStrengthSpecial() override { ++strength; }
    void ApplyIceSpecial() override { ++ice; }
    void setPaused(bool p) override { paused = p; }
    bool isIcy() const override { return ice > 0; }
    void hidePaddleShield() override { ++shieldsHidden; }
    void GhostTap() override { ++ghostTaps; }
};

// Each level becomes one stage with the same enemy, so {3, 4} gives two stages and an empty list
// gives a quest without stages.
inline std::shared_ptr<QuestDefinition> questOf(std::vector<int> levels, bool wilds = false,
                                                std::string background = "background_forest") {
    auto quest = std::make_shared<QuestDefinition>();
    quest->IsWildsQuest = wilds;
    quest->QuestName = "Quest Giver";
    quest->BackgroundName = std::move(background);
    for (int level : levels)
        quest->Stages.push_back({level, "enemy_bat_1"});
    return quest;
}

class SessionTest : public statetest::StateTest {
protected:
    SessionTest() {
        bootController();
        auto* puzzleObject = engine::GameObject::create("Puzzle");
        puzzle = puzzleObject->addComponent<FakePuzzle>();
        puzzle->includeAsOptionForTutorial = true;
        overseer = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
        SessionHooks& h = overseer->hooks;
        h.isTutorialEnemy = [this] { return tutorialEnemy; };
        h.currentEnemyType = [] { return std::string("Bat"); };
        h.switchBackground = [this](std::string_view name) { backgrounds.emplace_back(name); };
        // Builds consecutive levels: with three levels per background, a start of 11 gives 11, 12
        // and 13. The background's name carries the start, so a test can tell which one was asked
        // for.
        h.generateWildsQuest = [this](int start) {
            std::vector<int> levels;
            for (int i = 0; i < overseer->levelsPerBackground(); ++i)
                levels.push_back(start + i);
            return questOf(levels, true, "camp_from_" + std::to_string(start));
        };
        // Reports success every time, as if the panel had opened. clearToMain writes "main" into
        // the same list, which keeps the order between the two.
        h.showUI = [this](std::string_view group) {
            shown.emplace_back(group);
            return true;
        };
        h.clearToMain = [this] { shown.emplace_back("main"); };
        h.showGameOver = [this] { ++gameOvers; };
        h.playSound = [this](std::string_view key) { sounds.emplace_back(key); };
        // Loops are listed by key among the ordinary sounds, while stopLoop records the loop's id,
        // so the two lists do not hold the same strings.
        h.playLoop = [this](std::string_view key, std::string_view) { sounds.emplace_back(key); };
        h.stopLoop = [this](std::string_view id) { stoppedLoops.emplace_back(id); };
        h.crossfadeToMusic = [this](std::string_view key, float) { music.emplace_back(key); };
        h.activateMusicQueue = [] {};
        h.isVideoAdAvailable = [] { return true; };
        h.logWildsLevelStarted = [this] { ++wildsLevelsStarted; };
        for (std::string_view name : {kLevelTransitionStart, kLevelTransitionMid, kLevelTransitionEnd,
                                      kProgressDidChange, kCriticalHit, kEnemyWasKilled, kSessionDidEnd,
                                      kSessionDidContinue, kQuestGuildQuestCompleted, kShakeShake}) {
            std::string key(name);
            NotificationServer::instance().addObserver(
                observer, key,
                Notification::Action([this, key](const std::any& p) { posts[key].push_back(p); }));
        }
    }

    // Plays as a player who has finished the first guild quest, so misses count.
    void pastTutorial() { TutorialProgress::CompleteTutorialStep(TutorialStep::FirstQuest); }

    // Left to the test, so that tuning, hooks and tutorialEnemy can be set first.
    void boot() { overseer->bootstrap(); }

    // Counts 60 frames to the second. The cast drops a part frame and the two extra frames make up
    // for it: 0.71 s is 42.6 frames, cut to 42, and 44 are run.
    void runFor(float seconds) { step(static_cast<int>(seconds * 60.0f) + 2); }

    // The payload is a plain bool, the exact type an any_cast on the receiving side has to name.
    static void hit(bool critical = false) {
        NotificationServer::instance().postNotification(kHitTarget, std::any(critical));
    }
    static void miss() { NotificationServer::instance().postNotification(kMissedTarget); }

    // kHitTarget and kMissedTarget are not observed here, so their count stays 0 even after hit()
    // or miss().
    int postCount(std::string_view name) { return static_cast<int>(posts[std::string(name)].size()); }
    // Searches everything shown since the test began, so a group that was shown and later left
    // still counts.
    bool wasShown(const std::string& group) const {
        for (const auto& g : shown)
            if (g == group) return true;
        return false;
    }
    static void setTuning(std::string_view key, std::string_view value) {
        EnvironmentController::addEnvironmentValueForKey(value, key);
    }

    FakePuzzle* puzzle = nullptr;
    PlaytimeOverseer* overseer = nullptr;
    engine::GameObject* observer = engine::GameObject::create("Observer");
    bool tutorialEnemy = false;
    int gameOvers = 0;
    int wildsLevelsStarted = 0;
    std::vector<std::string> backgrounds, shown, sounds, stoppedLoops, music;
    std::map<std::string, std::vector<std::any>> posts;
};

} // namespace sessiontest
