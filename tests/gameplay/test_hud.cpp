// The fight's HUD following the session driver: prompts, close button, potion bar, tutorial card,
// critical-hit text and health bar; the heart icon's fill states.

#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/hud/GameViewPanel.h"
#include "gameplay/hud/HealthBar.h"
#include "gameplay/hud/HeartDisplay.h"
#include "gameplay/scenery/Enemy.h"
#include "tests/gameplay/SessionFixture.h"

using engine::GameObject;
using sessiontest::questOf;

namespace {

// Builds a small fight HUD by hand and drives it through the session driver, so panel, health bar
// and enemy are tested on the notifications and calls they get in play. The fixture wires the
// objects and moves the panel in, start() opens a quest, and the tests then post messages, hit the
// target or press buttons and read back what is visible. Time is advanced explicitly, because
// several of the checks concern what has happened by a given moment. The heart icon is tested
// alone, without a session.
std::shared_ptr<engine::Picture> picture(const std::string& name) {
    return engine::Picture::fromSvg("art/" + name + ".svg",
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
}

// Holds plain pointers into the scene so that the tests can read the state of each part; the
// objects themselves are made through GameObject::create.
class HudTest : public sessiontest::SessionTest {
protected:
    GameViewPanel* hud = nullptr;
    HealthBar* bar = nullptr;
    Enemy* enemy = nullptr;
    GameObject *close = nullptr, *tutorial = nullptr, *tapToStart = nullptr, *tapToAttack = nullptr;
    engine::Text *heading = nullptr, *crit = nullptr;

    static GameObject* withRect(const char* name, GameObject* parent) {
        GameObject* o = GameObject::create(name, parent);
        o->addComponent<engine::RectTransform>();
        return o;
    }

    HudTest() {
        GameObject* enemyObject = GameObject::create("Enemy");
        enemy = enemyObject->addComponent<Enemy>();
        enemy->EnemyRenderer = enemyObject->addComponent<engine::VectorRenderer>();
        enemy->TutorialEnemy = picture("enemy_dummy_1");
        enemy->AllEnemies = {picture("enemy_bat_1")};
        // The driver asks the Enemy component itself whether the present enemy belongs to the
        // training. The lambda captures the fixture, so the hook must not be called after the
        // fixture is gone.
        overseer->hooks.isTutorialEnemy = [this] { return enemy->IsTutorialEnemy(); };

        GameObject* root = withRect("GameViewPanel", nullptr);
        hud = root->addComponent<GameViewPanel>();
        close = withRect("Close", root);
        hud->closeButton = close;
        tapToStart = withRect("TapToStart", root);
        tapToAttack = withRect("TapToAttack", root);
        hud->tapToStart = tapToStart;
        hud->tapToAttack = tapToAttack;
        tutorial = withRect("Tutorial", root);
        hud->tutorial = tutorial;
        heading = withRect("Heading", tutorial)->addComponent<engine::Text>();
        hud->tutorialHeading = heading;
        hud->specialAbilities = withRect("Bar", root)->addComponent<SimpleAnimator>();
        GameObject* critObject = withRect("Crit", root);
        hud->criticalHitAnimator = critObject->addComponent<SimpleAnimator>();
        crit = withRect("CritText", critObject)->addComponent<engine::Text>();
        hud->criticalHitText = crit;

        GameObject* barObject = withRect("HealthBar", root);
        bar = barObject->addComponent<HealthBar>();
        bar->healthBarSlider = barObject->addComponent<engine::Slider>();
        bar->healthBarText = withRect("Hits", barObject)->addComponent<engine::Text>();
        // The references above are all set before this first frame and before the panel moves in,
        // so neither meets a half-wired HUD.
        step();
        hud->panelWillMoveIn();
    }

    // Every stage gets the same enemy name, which decides whether the fight counts as training.
    // The 1.2 seconds carry the session past its opening, so tests begin with a stage that is
    // ready to play.
    void start(std::vector<int> levels, const char* enemyName = "enemy_bat_1") {
        auto quest = questOf(std::move(levels));
        for (auto& stage : quest->Stages)
            stage.Enemy = enemyName;
        overseer->startNewSession(quest, true);
        runFor(1.2f);
    }
};

} // namespace

TEST_F(HudTest, ThePromptsFollowTheStageAndThePotionBarWaitsForAKnownPotion) {
    pastTutorial();
    boot();
    start({10});
    EXPECT_TRUE(close->activeSelf());
    EXPECT_TRUE(tapToStart->activeSelf());
    EXPECT_FALSE(tapToAttack->activeSelf());
    EXPECT_FALSE(hud->isShowingSpecials()) << "no potion known yet";
    // Posting the message directly stands in for the player's first tap: the start prompt and the
    // close button go, and the attack prompt comes.
    NotificationServer::instance().postNotification(kPlayerStartedLevel);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_FALSE(tapToStart->activeSelf());
    EXPECT_TRUE(tapToAttack->activeSelf());

    // Having completed the ice step is what makes a potion known. The quest is started again so
    // that the HUD decides about the bar afresh.
    TutorialProgress::CompleteTutorialStep(TutorialStep::SpecialIce);
    start({10});
    EXPECT_TRUE(hud->isShowingSpecials());
}

TEST_F(HudTest, TheHealthBarShowsWhatIsLeft) {
    pastTutorial();
    boot();
    start({10});
    for (int i = 0; i < 3; ++i)
        hit();
    // A level 10 enemy takes ten hits, and the bar counts down: three hits leave 7, so the slider
    // is at 7 / 10 = 0.7.
    EXPECT_FLOAT_EQ(bar->healthBarSlider->value(), 0.7f);
    EXPECT_EQ(bar->healthBarText->text(), "7/10");
}

TEST_F(HudTest, TheTrainingCardIgnoresAnEarlyTapThenRestartsTheStage) {
    boot();
    start({1, 2, 3}, "enemy_dummy_1");
    EXPECT_FALSE(close->activeSelf()) << "no giving up the training";
    EXPECT_TRUE(tutorial->activeSelf()) << "the first dummy opens with the card";
    EXPECT_EQ(heading->text(), "tutorial_hit_the_target");
    // Shown again (as after a miss): a tap at once is taken for a tap meant for the track.
    NotificationServer::instance().postNotification(kMissedTarget);
    // The end of a transition has already been posted while the quest opened, so the test compares
    // against this count and not against zero.
    const int ends = postCount(kLevelTransitionEnd);
    hud->TutorialWasTapped();
    step(2);
    // The early tap must leave the card open. Half a second later the same call closes it and ends
    // exactly one more transition, which is the restart of the stage.
    EXPECT_TRUE(tutorial->activeSelf());
    runFor(0.5f);
    hud->TutorialWasTapped();
    step(2);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_EQ(postCount(kLevelTransitionEnd), ends + 1);
}

TEST_F(HudTest, ABadCriticalCountShowsNothing) {
    pastTutorial();
    boot();
    start({10});
    // The message carries the number of critical hits in a row as an int. Zero is no valid run, so
    // the panel logs an error and leaves the text empty.
    NotificationServer::instance().postNotification(kCriticalHit, std::any(0));
    EXPECT_TRUE(
        loggedError("[GameViewPanel] CriticalHit - Was passed an invalid consecutive critical hit count"));
    EXPECT_EQ(crit->text(), "");
}

TEST_F(HudTest, APotionThatFinishesTheEnemyLeavesTheHudToTheNextStage) {
    pastTutorial();
    boot();
    overseer->updateSpecialLightningCount(1);
    // Five damage is more than the three hits the first enemy can take, so the potion finishes it
    // and a level transition begins before the HUD would normally be given back.
    setTuning(kLightningPotionDamageAmountKey, "5");
    start({3, 4});
    // The close button goes at the press itself, before the potion's effect arrives.
    hud->SpecialLightningButtonWasPressed();
    EXPECT_FALSE(close->activeSelf());
    runFor(0.7f);
    EXPECT_EQ(postCount(kLevelTransitionStart), 1);
    // The flag stays set because the enemy fell: clearing it here would bring the buttons back in
    // the middle of the transition. The second stage clears it.
    EXPECT_TRUE(hud->buttonWasPressed()) << "the callback leaves the HUD alone";
    runFor(4);
    EXPECT_FALSE(hud->buttonWasPressed()) << "the next stage resets it";
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(HudTest, TheHeartShowsOneStateForEachFill) {
    GameObject* root = GameObject::create("Heart");
    auto* heart = root->addComponent<HeartDisplay>();
    // The order matches names, and the cases below refer to a state by its index here, so 2 is
    // empty and 3 is p1.
    GameObject* states[7];
    const char* names[] = {"full", "special", "empty", "p1", "p2", "p3", "p4"};
    for (int i = 0; i < 7; ++i)
        states[i] = GameObject::create(names[i], root);
    heart->fullStandard = states[0];
    heart->fullSpecial = states[1];
    heart->emptyStandard = states[2];
    heart->partial1 = states[3];
    heart->partial2 = states[4];
    heart->partial3 = states[5];
    heart->partial4 = states[6];
    // The values sit on the edges of the ranges: below 0.05 the heart is empty and at 0.05 it is
    // p1, while 0.9989 is still p4 and 0.999 already counts as full.
    const struct {
        float fill;
        int shown;
    } cases[] = {{0.04f, 2}, {0.05f, 3}, {0.6f, 5}, {0.9989f, 6}, {0.999f, 0}};
    for (const auto& c : cases) {
        // One heart serves all the fills, so each call must also hide the state shown by the call
        // before.
        heart->showStandard(c.fill);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(states[i]->activeSelf(), i == c.shown) << "fill " << c.fill << ", state " << names[i];
    }
}
