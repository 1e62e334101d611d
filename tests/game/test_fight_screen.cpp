// The fight on the game's real scenes: the track takes every tap the HUD leaves it, the window
// has the width its tuning gives on every shipped layout, the potion bar follows the stock, a
// critical hit shows its burst, each potion shows its look, and a returning player's title, level
// list and options.

#include "engine/core/AudioClip.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/helpers/StringExtensions.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "fx/bus/FxMessages.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/Hero.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/hud/FullscreenSpecialAbilityTutorial.h"
#include "gameplay/hud/GameViewPanel.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/scenery/AssetName.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class FightScreenTest : public RealSceneTest {
protected:
    static Puzzle* livePuzzle() {
        for (Puzzle* p : engine::findObjectsOfType<Puzzle>())
            if (p->gameObject()->activeInHierarchy()) return p;
        return nullptr;
    }
    // The sound events the puzzle and the session driver ask for, each still played; every one
    // must be in the game's sound library.
    std::vector<std::string> sounds;
    void recordSounds() {
        auto record = [this](std::string_view key) {
            sounds.emplace_back(key);
            SoundController::playSoundEvent(key);
        };
        Puzzle::hooks().playSound = record;
        PlaytimeOverseer::instance()->hooks.playSound = record;
    }
    bool asked(std::string_view key) const {
        return std::find(sounds.begin(), sounds.end(), key) != sounds.end();
    }
    void expectEverySoundInTheLibrary() const {
        for (const std::string& key : sounds)
            EXPECT_TRUE(SoundController::soundEventExists(key)) << key;
    }
    void TearDown() override {
        Puzzle::hooks().playSound = nullptr;
        RealSceneTest::TearDown();
    }
    static engine::Vector2 onScreen(const BezierSpline& spline, float t) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(spline.GetPoint(t));
        return {s.x, s.y};
    }

    // Starts the paddle and taps once it stands in the critical centre; false if it never did.
    bool strikeACritical() {
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        overseer->tapOMatic();
        for (int i = 0; i < 600; ++i) {
            step();
            Puzzle* puzzle = livePuzzle();
            if (puzzle && puzzle->started() &&
                std::fabs(puzzle->currentPaddlePoint() - puzzle->currentTargetPoint()) <
                    puzzle->targetAreaForCriticalHit() * 0.5f) {
                overseer->tapOMatic();
                return true;
            }
        }
        return false;
    }

    // Whether the critical text draws anything: its holder scaled above nothing and its text
    // not clear.
    bool criticalTextShows() {
        engine::GameObject* holder = find("CriticalHit");
        if (holder == nullptr) return false;
        const engine::Vector3 scale = holder->transform()->lossyScale();
        const auto* text = holder->getComponentInChildren<engine::Text>();
        return std::fabs(scale.x) > 0.0001f && std::fabs(scale.y) > 0.0001f && text &&
               text->color().a > 0.01f && !text->text().empty();
    }

    // A new player who picked the knight; the first dummy is ready.
    void intoTheTraining() {
        boot();
        step(90);
        press("ChooseButton");
        step(120);
        ASSERT_NE(livePuzzle(), nullptr);
    }

    // A player past the training who knows every potion, standing in a wilds fight.
    void intoAWildsFight(int level) {
        boot();
        for (TutorialStep done :
             {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1, TutorialStep::TargetDummy2,
              TutorialStep::TargetDummy3, TutorialStep::FirstQuest, TutorialStep::SpecialStrength,
              TutorialStep::SpecialShield, TutorialStep::SpecialLightning, TutorialStep::SpecialIce})
            TutorialProgress::CompleteTutorialStep(done);
        AvatarController* avatars = AvatarController::instance();
        avatars->unlockAvatarBody("hero_mage_1", 1);
        AvatarController::setCurrentAvatarBody("hero_mage_1", true);
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        overseer->startNewSession(overseer->generateWildsQuest(level), true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        step(150);
        ASSERT_NE(livePuzzle(), nullptr);
    }
};

} // namespace

TEST_F(FightScreenTest, NothingOfTheHudLiesOverTheTrackSoATapThereStartsThePaddle) {
    intoTheTraining();
    Puzzle* puzzle = livePuzzle();
    const auto* events = engine::EventSystem::current();
    for (float t = 0.02f; t < 0.99f; t += 0.02f)
        EXPECT_TRUE(events->raycastAll(onScreen(*puzzle->spline.get(), t)).empty())
            << "the interface covers t = " << t;
    // The tutorial card is up; a tap on the track itself still reaches the puzzle.
    const engine::Vector2 top = onScreen(*puzzle->spline.get(), 0.5f);
    tap(top.x, top.y);
    EXPECT_TRUE(puzzle->started());
    EXPECT_TRUE(notified(kPlayerStartedLevel));
}

TEST_F(FightScreenTest, TheWindowHasItsTunedWidthAndItsCentreIsInSightOnEveryShippedLayout) {
    intoTheTraining();
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    const float level0 = EnvironmentController::floatForKey(kTargetHitAreaAtEquipmentLevel0Key);
    const float perLevel = EnvironmentController::floatForKey(kTargetHitAreaIncreasePerEquipmentLevelKey);
    const engine::AnimationCurve scaling =
        *EnvironmentController::animationCurveForKey(kTargetHitAreaScalingForEnemyLevelKey);
    const float area =
        (level0 + static_cast<float>(AvatarController::getCurrentAvatarTotalPartLevel()) * perLevel) *
        scaling.evaluate(static_cast<float>(overseer->currentLevel()));
    int layouts = 0;
    for (Puzzle* puzzle : engine::findObjectsOfType<Puzzle>(true)) {
        SCOPED_TRACE(puzzle->gameObject()->name());
        ++layouts;
        // Shipped layouts are unscaled, so the track's measured length is its length in the world.
        const engine::Vector3 scale = puzzle->spline->transform()->lossyScale();
        EXPECT_EQ(scale.x, 1.0f);
        EXPECT_EQ(scale.y, 1.0f);
        puzzle->gameObject()->setActive(true);
        puzzle->StartGameplay(true, true);
        // Ten world units of window per unit of area on each side of the target, wherever the
        // target lies on the track.
        const float half = (puzzle->partialSplineEnd() - puzzle->partialSplineStart()) / 2;
        for (float target = 0.15f; target < 0.9f; target += 0.1f) {
            float along = 0;
            for (int i = 0; i < 100; ++i) {
                const float a = target - half + 2 * half * static_cast<float>(i) / 100;
                const float b = target - half + 2 * half * static_cast<float>(i + 1) / 100;
                along += (puzzle->spline->GetPoint(b) - puzzle->spline->GetPoint(a)).magnitude();
            }
            EXPECT_NEAR(along, 2 * 10 * area, 0.12f * 2 * 10 * area) << "target at " << target;
        }
        // The brighter centre spans just the critical zone, and the target marker beside the
        // track leaves it, and the window, in sight (each run's first target lies down the
        // track's steep side, the marker's nearest to the rail).
        const float critical = puzzle->targetAreaForCriticalHit();
        ASSERT_GT(critical, 0.0f);
        BezierSplineMesh* centre = puzzle->criticalSplineMesh.get();
        ASSERT_NE(centre, nullptr);
        const auto* marker = puzzle->target->getComponent<engine::VectorRenderer>();
        const float radius = std::max(marker->drawnSize().x, marker->drawnSize().y) / 2;
        for (int n = 0; n < 12; ++n) {
            puzzle->StartGameplay(true, true);
            const float t = puzzle->currentTargetPoint();
            EXPECT_NEAR(centre->partialSplineStart, std::max(t - critical, 0.0f), 1e-5f);
            EXPECT_NEAR(centre->partialSplineEnd, std::min(t + critical, 1.0f), 1e-5f);
            const engine::Vector3 at = puzzle->target->transform()->position();
            for (float u = puzzle->partialSplineStart(); u <= puzzle->partialSplineEnd(); u += 0.002f) {
                const engine::Vector3 p = puzzle->spline->GetPoint(u);
                EXPECT_GT(std::hypot(p.x - at.x, p.y - at.y), radius) << "the marker covers t = " << u;
            }
        }
        puzzle->gameObject()->setActive(puzzle == livePuzzle());
    }
    EXPECT_GE(layouts, 2);
}

TEST_F(FightScreenTest, PotionButtonsFollowTheStockAndAnEmptyOneOpensTheShop) {
    intoAWildsFight(6);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    engine::GameObject* strength = find("SpecialStrengthButton");
    ASSERT_NE(strength, nullptr) << "the potion bar is up once the potions are known";
    auto count = [&] {
        return strength->findChild("Content")->findChild("Count")->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(count(), "x0");
    overseer->updateSpecialStrengthCount(3);
    step();
    EXPECT_EQ(count(), "x3") << "a count that changes while the bar is shown is redrawn";
    expectGolden("fight_potion_bar_en");

    // No lightning: the press opens the shop and leaves the HUD's buttons working.
    press("SpecialLightningButton");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("ShopPanel"));
    GameViewPanel* hud = engine::findObjectOfType<GameViewPanel>(true);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->buttonWasPressed());
    EXPECT_TRUE(hud->isComingBackFromShop());
}

TEST_F(FightScreenTest, ThePotionBarsButtonsAreOutOfReachWhileItIsDown) {
    intoAWildsFight(6);
    PlaytimeOverseer::instance()->updateSpecialStrengthCount(1);
    engine::GameObject* strength = find("SpecialStrengthButton");
    ASSERT_NE(strength, nullptr);
    Puzzle* puzzle = livePuzzle();
    const engine::Vector2 track = onScreen(*puzzle->spline.get(), 0.5f);
    tap(track.x, track.y); // the stage starts and the bar sinks below the screen
    step(40);
    EXPECT_FALSE(strength->activeInHierarchy()) << "no press reaches a potion during the stage";
    EXPECT_EQ(PlaytimeOverseer::instance()->specialStrengthCount(), 1);
}

TEST_F(FightScreenTest, APotionPressedAsTheHudLeavesOpensNoShop) {
    intoAWildsFight(6);
    // The board comes as the fight ends; the potion bar is still on screen as the HUD slides out.
    MenuController::showUI("QuestPanel");
    step();
    press("SpecialLightningButton");
    step(60);
    EXPECT_FALSE(MenuController::panelIsShowing("ShopPanel"));
    EXPECT_TRUE(MenuController::panelIsShowing("QuestPanel"));
    EXPECT_FALSE(MenuController::panelIsShowing("GameViewPanel"));
}

TEST_F(FightScreenTest, AFightLostUnderTheShopEndsOnTheGameOverScreen) {
    intoAWildsFight(6);
    press("SpecialLightningButton");
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("ShopPanel"));
    // The fight goes on under the shop and is lost there.
    PlaytimeOverseer::instance()->forceSessionEnd();
    for (int i = 0; i < 300 && !MenuController::panelIsShowing("GameOverPanel"); ++i)
        step();
    ASSERT_TRUE(MenuController::panelIsShowing("GameOverPanel"));
    // The shop's close, pressed as it slides away, has no fight to go back to.
    press("CloseButton");
    step(60);
    EXPECT_TRUE(MenuController::panelIsShowing("GameOverPanel")) << MenuController::currentUI();
    EXPECT_FALSE(MenuController::panelIsShowing("GameViewPanel"));
}

struct PotionLookCase {
    const char* name;
    const char* button;
    std::function<bool(PlaytimeOverseer&)> stock;
    // Frames after the press when the look is at its height: the HUD waits half a second before
    // the potion is drunk, and each look starts as it bursts, 0.7 s into its timeline.
    int frames;
    // What the look has done to the fighters by then.
    std::function<void(PlaytimeOverseer&, const Hero&)> check;
};

// gtest names the failing case by its potion rather than dumping its bytes.
void PrintTo(const PotionLookCase& c, std::ostream* out) {
    *out << c.name;
}

class PotionLookTest : public FightScreenTest, public ::testing::WithParamInterface<PotionLookCase> {};

engine::VectorRenderer* bodyRenderer(const Hero& hero) {
    return hero.gameObject()->getComponentInChildren<engine::VectorRenderer>(true);
}
engine::VectorRenderer* weaponRenderer(const Hero& hero) {
    return hero.WeaponAttachPoint->getComponentInChildren<engine::VectorRenderer>(true);
}

TEST_P(PotionLookTest, ThePotionShowsItsLookOnTheFighters) {
    const PotionLookCase& c = GetParam();
    intoAWildsFight(6);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    ASSERT_TRUE(c.stock(*overseer));
    step();
    press(c.button);
    step(c.frames);
    expectGolden(std::string("potion_look_") + c.name + "_en");
    const Hero* hero = overseer->hero->CurrentHeroObject()->getComponentInChildren<Hero>(true);
    ASSERT_NE(hero, nullptr);
    c.check(*overseer, *hero);
}

INSTANTIATE_TEST_SUITE_P(
    Potions, PotionLookTest,
    ::testing::Values(
        PotionLookCase{"strength", "SpecialStrengthButton",
                       [](PlaytimeOverseer& o) { return o.updateSpecialStrengthCount(1); }, 84,
                       [](PlaytimeOverseer&, const Hero& hero) {
                           EXPECT_NE(weaponRenderer(hero)->overlayMaterial, nullptr) << "the weapon glows";
                           EXPECT_NE(bodyRenderer(hero)->overlayMaterial, nullptr) << "the hero flushes";
                           ASSERT_NE(hero.WeaponEffect(), nullptr);
                           EXPECT_TRUE(hero.WeaponEffect()->activeSelf()) << "the weapon's fire is lit";
                       }},
        PotionLookCase{"shield", "SpecialShieldButton",
                       [](PlaytimeOverseer& o) { return o.updateSpecialShieldCount(1); }, 88,
                       [](PlaytimeOverseer&, const Hero& hero) {
                           EXPECT_NE(bodyRenderer(hero)->overlayMaterial, nullptr)
                               << "the hero takes the tint";
                       }},
        PotionLookCase{"lightning", "SpecialLightningButton",
                       [](PlaytimeOverseer& o) { return o.updateSpecialLightningCount(1); }, 80,
                       [](PlaytimeOverseer& o, const Hero&) {
                           EXPECT_NE(o.enemySVGRenderer->overlayMaterial, nullptr) << "the enemy flashes";
                       }},
        PotionLookCase{"ice", "SpecialIceButton",
                       [](PlaytimeOverseer& o) { return o.updateSpecialIceCount(1); }, 90,
                       [](PlaytimeOverseer& o, const Hero&) {
                           EXPECT_EQ(o.enemySVGRenderer->overlayMaterial, o.SVGOverlayMaterial);
                           EXPECT_TRUE(o.enemyFrozenEffect->activeSelf()) << "the ice block closes over it";
                           EXPECT_EQ(o.enemyIdleAnimator->forwardSpeed, 0.0f) << "the enemy stands frozen";
                       }}),
    [](const ::testing::TestParamInfo<PotionLookCase>& info) { return std::string(info.param.name); });

TEST_F(FightScreenTest, ACriticalHitShowsItsBurstAndItsText) {
    intoAWildsFight(6);
    recordSounds();
    ASSERT_TRUE(strikeACritical());
    EXPECT_TRUE(notified(kCriticalHit));
    step(2);
    EXPECT_TRUE(asked("EVENT_Target_Hit_Normal_Critical") || asked("EVENT_Target_Hit_Coin_Critical") ||
                asked("EVENT_Target_Hit_MegaCoin_Critical"));
    step(7);
    expectGolden("fight_critical_hit_en");
    expectEverySoundInTheLibrary();
}

// The last critical's text never comes back outside its own critical: not at the next stage,
// not when a new run brings the HUD in again.
TEST_F(FightScreenTest, TheCriticalTextIsGoneAtTheNextStage) {
    intoAWildsFight(2);
    ASSERT_TRUE(strikeACritical());
    step(9);
    EXPECT_TRUE(criticalTextShows());
    testsupport::FightBot bot;
    ASSERT_TRUE(bot.playUntil(
        game(),
        [] {
            Puzzle* p = livePuzzle();
            return PlaytimeOverseer::instance()->currentLevel() == 3 && p && !p->started() &&
                   MenuController::panelIsShowing("GameViewPanel");
        },
        2400));
    step(30);
    EXPECT_FALSE(criticalTextShows());
    expectGolden("fight_next_stage_after_critical_en");
}

TEST_F(FightScreenTest, TheCriticalTextIsGoneWhenANewRunStarts) {
    intoAWildsFight(2);
    ASSERT_TRUE(strikeACritical());
    // The next stage is missed; playing again brings the HUD in for a new run.
    testsupport::FightBot bot;
    bot.striking = false;
    ASSERT_TRUE(bot.playUntil(
        game(), [] { return MenuController::panelIsShowing("GameOverPanel"); }, 2400));
    step(40);
    press("PlayButton");
    ASSERT_TRUE(bot.playUntil(
        game(),
        [] {
            Puzzle* p = livePuzzle();
            return p && !p->started() && MenuController::panelIsShowing("GameViewPanel");
        },
        900));
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_FALSE(criticalTextShows()) << "as the new run starts, frame " << i;
    }
    expectGolden("fight_new_run_after_critical_en");
}

TEST_F(FightScreenTest, AMissLeavesItsMarkSoundsAndEndsTheRun) {
    intoAWildsFight(6);
    recordSounds();
    Puzzle* puzzle = livePuzzle();
    const engine::Vector2 track = onScreen(*puzzle->spline.get(), 0.5f);
    tap(track.x, track.y); // starts the paddle, still far from the window
    tap(track.x, track.y);
    EXPECT_TRUE(puzzle->missed());
    EXPECT_TRUE(puzzle->missIcon->activeInHierarchy());
    EXPECT_TRUE(asked("EVENT_Target_Miss"));
    EXPECT_TRUE(notified(kShakeShake));
    step(45);
    expectGolden("fight_miss_en");
    step(75);
    EXPECT_TRUE(notified(kSessionDidEnd));
    // The enemy's strike and the hero's cry.
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& k) {
        return k.rfind("VO_Enemy_", 0) == 0 && k.ends_with("_Attack");
    }));
    EXPECT_TRUE(asked("VO_Hero_mage_Death"));
    expectEverySoundInTheLibrary();
    EXPECT_TRUE(MenuController::panelIsShowing("GameOverPanel")) << "no continue at full health";
}

TEST_F(FightScreenTest, ThePotionCardIntroducesAPotionAndClosesOnATap) {
    intoAWildsFight(3);
    int done = 0;
    FullscreenSpecialAbilityTutorial::showTutorial("tutorial_special_lightning",
                                                   SpecialAbilityType::Lightning, [&] { ++done; });
    step(10);
    tap(270, 480); // too soon: the card is still arriving
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("FullscreenSpecialAbilityTutorial"));
    expectGolden("potion_card_lightning_en");
    tap(270, 480);
    step(40);
    EXPECT_FALSE(MenuController::panelIsShowing("FullscreenSpecialAbilityTutorial"));
    EXPECT_EQ(done, 1);
}

// The fight heard: clips load and play on the silent device.
class FightSoundsTest : public FightScreenTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.playSounds = true;
        return o;
    }
    // The source that plays the loop of that key, or none.
    static AudioSourceController* loop(const std::string& key) {
        const SoundController* sound = engine::findObjectOfType<SoundController>();
        if (sound == nullptr) return nullptr;
        const auto found = sound->loopControllers.find(StringExtensions::LowerCased(key));
        return found == sound->loopControllers.end() ? nullptr : found->second.get();
    }
};

TEST_F(FightSoundsTest, TheAmbientLoopPlaysOnThroughTheSameBackgroundAndGivesWayToAnother) {
    intoAWildsFight(6);
    auto* backgrounds = engine::findObjectOfType<BackgroundManager>();
    ASSERT_NE(backgrounds, nullptr);
    const std::string here = assetName(backgrounds->CurrentBackground().get());
    const std::string key = BackgroundManager::ambientKeyFor(here);
    AudioSourceController* ambience = loop(key);
    ASSERT_NE(ambience, nullptr) << key;
    EXPECT_TRUE(ambience->isPlaying());
    const float startedAt = ambience->StartTime;

    // The same background again (a camp in the same place): the loop is not started over.
    step(30);
    backgrounds->SwitchToBackground(here);
    step(30);
    EXPECT_EQ(loop(key), ambience);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_EQ(ambience->StartTime, startedAt) << "one loop, playing on";

    // Another place: its own loop, and the old one is silent.
    std::string elsewhere;
    for (const std::string& name : backgrounds->backgroundNames())
        if (BackgroundManager::ambientKeyFor(name) != key) elsewhere = name;
    ASSERT_FALSE(elsewhere.empty());
    backgrounds->SwitchToBackground(elsewhere);
    step(2);
    const std::string otherKey = BackgroundManager::ambientKeyFor(elsewhere);
    EXPECT_EQ(loop(key), nullptr);
    ASSERT_NE(loop(otherKey), nullptr) << otherKey;
    EXPECT_TRUE(loop(otherKey)->isPlaying());
    EXPECT_TRUE(ambience == loop(otherKey) || !ambience->isPlaying()) << "the old loop stopped";
    int ambiences = 0;
    for (const auto& [id, source] : engine::findObjectOfType<SoundController>()->loopControllers)
        if (id.rfind("ambient_", 0) == 0 && source.get() && source->isPlaying()) ++ambiences;
    EXPECT_EQ(ambiences, 1);

    // The run's end silences it.
    AudioSourceController* other = loop(otherKey);
    NotificationServer::instance().postNotification(kGameOver);
    step(2);
    EXPECT_EQ(loop(otherKey), nullptr);
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(FightScreenTest, AReturningPlayerSeesTheTitleMenuAndTheLevelList) {
    boot();
    for (TutorialStep done : {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1,
                              TutorialStep::TargetDummy2, TutorialStep::TargetDummy3})
        TutorialProgress::CompleteTutorialStep(done);
    AvatarController::instance()->unlockAvatarBody("hero_viking_1", 1);
    AvatarController::setCurrentAvatarBody("hero_viking_1", true);
    AvatarController::setCurrentAvatarHat("hat_viking", true);
    step(60);
    restart();
    step(90);
    EXPECT_TRUE(MenuController::panelIsShowing("FitoutPanel"));
    EXPECT_EQ(find("ChooseButton"), nullptr);
    ASSERT_NE(find("PlayButton"), nullptr);
    expectGolden("title_returning_player_en");

    press("WildsButton");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("LevelSelectPanel"));
    expectGolden("level_select_en");
    press("CloseButton");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("FitoutPanel"));

    press("OptionsButton");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("OptionsMenu"));
    expectGolden("options_en");
}

TEST_F(FightScreenTest, AShieldShowsOnHeroAndPaddleUntilTheRunIsGivenUp) {
    intoAWildsFight(6);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    ASSERT_TRUE(overseer->updateSpecialShieldCount(1));
    step();
    press("SpecialShieldButton");
    step(120);
    ASSERT_EQ(overseer->shieldsActive(), 1);
    Puzzle* puzzle = livePuzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_TRUE(overseer->heroShieldBubble->activeInHierarchy());
    EXPECT_TRUE(puzzle->paddleShield->activeInHierarchy()) << "the paddle wears the shield too";
    expectGolden("fight_shield_up_en");

    press("GiveUpButton");
    for (int i = 0; i < 400 && !MenuController::panelIsShowing("GameOverPanel"); ++i)
        step();
    ASSERT_TRUE(MenuController::panelIsShowing("GameOverPanel"));
    step(90);
    press("PlayButton");
    for (int i = 0; i < 600 && !livePuzzle(); ++i)
        step();
    step(60);
    puzzle = livePuzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(overseer->shieldsActive(), 0);
    EXPECT_FALSE(overseer->heroShieldBubble->activeSelf()) << "the bubble left with the shields";
    EXPECT_FALSE(puzzle->paddleShield->activeSelf());
}
