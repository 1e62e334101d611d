// A new player's first run on the game's real scenes: the hero pick on the title screen, the
// three training dummies struck on every kTestOMaticTargetEntered, and the screen that follows;
// a restart in the middle resumes the training fight; a returning player sees the title menu.

#include "engine/core/GameObject.h"
#include "engine/core/render/VectorRenderer.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/containers/GameStateList.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

// Plays as the autotest bot does: the first tap of each stage starts the paddle, and every time
// the paddle enters the window it strikes.
class FirstRunTest : public RealSceneTest {
protected:
    engine::GameObject* bot = nullptr;
    int strikes = 0;

    void strikeOnEveryEntry() {
        bot = engine::GameObject::create("TestBot");
        bot->setDontDestroyOnLoad(true);
        NotificationServer::instance().addObserver(bot, kTestOMaticTargetEntered,
                                                   Notification::SimpleAction([this] {
                                                       ++strikes;
                                                       PlaytimeOverseer::instance()->tapOMatic();
                                                   }));
    }

    static Puzzle* livePuzzle() {
        for (Puzzle* p : engine::findObjectsOfType<Puzzle>())
            if (p->gameObject()->activeInHierarchy()) return p;
        return nullptr;
    }

    // Steps until `done`, starting each waiting stage with a ghost tap; false after `frames`.
    template <class Done> bool playUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (Puzzle* p = livePuzzle(); p && !p->started() && !p->missed() && !p->paused())
                PlaytimeOverseer::instance()->tapOMatic();
            step();
        }
        return done();
    }

    std::vector<std::string_view> fightPostsInOrder() {
        static const std::vector<std::string_view> watched{kLevelTransitionMid,   kLevelTransitionEnd,
                                                           kPlayerStartedLevel,   kHitTarget,
                                                           kLevelTransitionStart, kEnemyWasKilled};
        std::vector<std::string_view> names;
        for (const auto& post : game().posts())
            if (auto known = std::find(watched.begin(), watched.end(), post.name);
                known != watched.end() && (names.empty() || names.back() != *known || *known != kHitTarget))
                names.push_back(*known);
        return names;
    }
};

} // namespace

TEST_F(FirstRunTest, ANewPlayerPicksAHeroAndBeatsTheThreeDummies) {
    boot();
    step(90);
    ASSERT_TRUE(MenuController::panelIsShowing("FitoutPanel"));
    ASSERT_NE(find("ChooseButton"), nullptr) << "a new player sees the hero carousel";
    EXPECT_EQ(find("PlayButton"), nullptr) << "the title menu waits until a hero is chosen";
    expectGolden("first_run_character_pick_en");

    strikeOnEveryEntry();
    press("ChooseButton");
    step(2);
    EXPECT_TRUE(MenuController::panelIsShowing("GameViewPanel"));
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect));
    // The chosen body is worn and saved with the starting weapons.
    GameStateList avac("avac");
    EXPECT_EQ(avac.nextString(""), "hero_knight_1");
    EXPECT_EQ(avac.nextString(""), "weapon_sword_standard");
    HeroHolder* holder = engine::findObjectOfType<HeroHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->CurrentHeroObject(), nullptr) << "the hero is on screen";
    EXPECT_EQ(holder->CurrentHeroObject()->name(), "hero_knight_1");

    // The first dummy waits behind the tutorial card; the paddle runs once the player taps.
    step(110);
    expectGolden("first_run_tutorial_card_en");
    ASSERT_TRUE(playUntil([] { return livePuzzle() && livePuzzle()->started(); }, 10));
    step(12);
    expectGolden("first_run_fight_hud_en");
    ASSERT_TRUE(playUntil(
        [] { return TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy1); }, 1200));
    ASSERT_TRUE(playUntil(
        [] { return TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy3); }, 3000));
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy2));
    EXPECT_GE(strikes, 6) << "one hit, then two, then three, each struck on entering the window";
    EXPECT_EQ(game().postCount(kMissedTarget), 1) << "only the tutorial card's opening post, no miss";

    // The training ends on the quest board.
    step(400);
    EXPECT_EQ(MenuController::currentUI(), "QuestPanel");
    EXPECT_FALSE(notified(kQuestGuildQuestCompleted));

    const std::vector<std::string_view> expected{
        // The first dummy.
        kLevelTransitionMid, kLevelTransitionEnd, kPlayerStartedLevel, kHitTarget, kLevelTransitionStart,
        kEnemyWasKilled, kLevelTransitionMid, kLevelTransitionEnd,
        // The second.
        kPlayerStartedLevel, kHitTarget, kLevelTransitionStart, kEnemyWasKilled, kLevelTransitionMid,
        kLevelTransitionEnd,
        // The third.
        kPlayerStartedLevel, kHitTarget, kLevelTransitionStart, kEnemyWasKilled, kLevelTransitionMid};
    EXPECT_EQ(fightPostsInOrder(), expected);
}

TEST_F(FirstRunTest, ARestartInTheMiddleResumesTheTrainingFight) {
    boot();
    step(90);
    strikeOnEveryEntry();
    press("ChooseButton");
    ASSERT_TRUE(playUntil(
        [] { return TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy1); }, 1200));
    step(60); // the save lands within half a second
    NotificationServer::instance().removeObserver(bot, kTestOMaticTargetEntered);

    restart(RealScenes::Ending::Kill);
    step(30);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    ASSERT_NE(overseer->currentQuest(), nullptr) << "the training fight resumes at once";
    EXPECT_EQ(overseer->currentLevel(), 2);
    EXPECT_EQ(overseer->currentQuest()->Stages.size(), 2u);
    EXPECT_FALSE(MenuController::panelIsShowing("FitoutPanel"));
    EXPECT_EQ(MenuController::currentUI(), "GameView");
    HeroHolder* holder = engine::findObjectOfType<HeroHolder>();
    ASSERT_NE(holder->CurrentHeroObject(), nullptr) << "the hero is rebuilt from the saved record";
}
