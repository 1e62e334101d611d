// The timeline parts that play particles: pooled effects at a source, effects inside a UI image
// (with the looping ones stopped again) and particle systems of the scene.

#include "engine/core/Templates.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/ui/RawImage.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/parts/SimpleAnimationObjectParticles.h"
#include "fx/animation/parts/SimpleAnimationPoolableParticles.h"
#include "fx/animation/parts/SimpleAnimationUIParticles.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/particles/ParticleController.h"
#include "fx/particles/ParticleEffects.h"
#include "state/device/DeviceInfo.h"
#include "tests/fx/TimelinePartsFixture.h"

#include <string>

using engine::GameObject;

namespace {

// The timeline fixture with a booted object factory and the game's particle effects.
class TimelineParticleTest : public timelinetest::TimelineTest {
protected:
    // The device quality is fixed at High before the factory and the controller boot, so each test
    // starts from the same device state whatever an earlier one left in the shared DeviceInfo.
    TimelineParticleTest() {
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        DeviceInfo::resetShared();
        DeviceInfo::sharedDeviceInfo().quality = DeviceInfo::QualityLevel::High;
        factory = GameObject::create("ObjectFactory")->addComponent<ObjectFactory>();
        factory->bootstrap();
        controller = GameObject::create("ParticleController")->addComponent<ParticleController>();
        registerParticleEffects(*controller);
        makeParticleCamera();
        controller->bootstrap();
        image = GameObject::create("BuffParticles")->addComponent<engine::RawImage>();
        // Hidden to begin with, so an active image later on can only be the part's doing.
        image->gameObject()->setActive(false);
    }
    // Templates and the shared DeviceInfo are static and outlive the fixture; left as they are,
    // they would leak into the next test.
    ~TimelineParticleTest() override {
        engine::Templates::clear();
        DeviceInfo::resetShared();
    }
    // Counts the effect's copies now taken from the pool. An unknown key gives -1, so a missing
    // registration fails a check for 0 as well as one for 1.
    int out(const std::string& id) {
        engine::ParticleSystem* system = controller->GetParticleSystemWithKey(id);
        return system ? factory->activeObjectsCount(system->gameObject()) : -1;
    }

    ObjectFactory* factory = nullptr;
    ParticleController* controller = nullptr;
    engine::RawImage* image = nullptr;
};

} // namespace

TEST_F(TimelineParticleTest, PooledParticlesPlayAtTheirSourceOnEachCrossing) {
    auto* part = timeline->addComponent<SimpleAnimationPoolableParticles>();
    part->particleSource = target->transform();
    part->forwardTriggerParticleKey = "Hit_Spark";
    part->reverseTriggerParticleKey = "Coin_Burst";
    playForward();
    EXPECT_EQ(out("Hit_Spark"), 1);
    // A forward play must leave the reverse key's effect alone.
    EXPECT_EQ(out("Coin_Burst"), 0);
    playReverse();
    EXPECT_EQ(out("Coin_Burst"), 1);

    step(4); // the burst is over
    ASSERT_EQ(out("Coin_Burst"), 0);
    part->reverseTriggerParticleKey.clear(); // an empty key switches the direction off
    playReverse();
    EXPECT_EQ(out("Coin_Burst"), 0);
}

// With no source the part leaves before it records a time, so firstPass and lastTime still hold
// their starting values after three frames.
TEST_F(TimelineParticleTest, PooledParticlesWithoutASourceKeepNoBookkeepingEither) {
    auto* part = timeline->addComponent<SimpleAnimationPoolableParticles>();
    part->forwardTriggerParticleKey = "Hit_Spark";
    animator->goForward();
    step(3);
    EXPECT_TRUE(part->firstPass);
    EXPECT_FLOAT_EQ(part->lastTime, -1.0f);
    // A source given mid-play: its first time is only recorded, the next crossing fires.
    part->particleSource = target->transform();
    // A frame moves the time by 0.25, so the three frames above reached 0.5. The part now records
    // 0.75 and then sees 1, both past the trigger at 0.5, so nothing is crossed.
    step(2);
    EXPECT_EQ(out("Hit_Spark"), 0);
    // Puts the crossing between 0.75 and 1, the last of the five frames below (0, 0.25, 0.5, 0.75,
    // 1), so the spark is counted just as it starts.
    part->forwardTrigger = 0.9f;
    animator->goForward();
    step(5);
    EXPECT_EQ(out("Hit_Spark"), 1);
}

TEST_F(TimelineParticleTest, ALoopingUIEffectShowsItsImageAndStopsAtTheNextRestart) {
    auto* part = timeline->addComponent<SimpleAnimationUIParticles>();
    part->renderImage = image;
    part->forwardTriggerParticleKey = "Aura_Buff";
    playForward();
    // The part holds the running loop's id here and clears it on stopping. Without a loop at this
    // point, the empty checks after the restart would prove nothing.
    ASSERT_FALSE(part->particleID.empty());
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(controller->loopingParticles.size(), 1u);

    animator->goForward(); // the start pose resets: the loop stops and the image hides
    EXPECT_TRUE(part->particleID.empty());
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_TRUE(controller->loopingParticles.empty());
}

// Each lap crosses the trigger again and starts the effect anew, so the loop of the lap before has
// to be stopped or three would be running at the end.
TEST_F(TimelineParticleTest, ALoopingTimelineKeepsOneUIEffectRunningLapAfterLap) {
    auto* part = timeline->addComponent<SimpleAnimationUIParticles>();
    part->renderImage = image;
    part->forwardTriggerParticleKey = "Aura_Buff";
    animator->loops = true;
    animator->goForward();
    step(4 * 3); // three laps, three crossings
    EXPECT_EQ(controller->loopingParticles.size(), 1u);
    // The one loop left must be the one the part still knows by id; an orphan from an earlier lap
    // could no longer be stopped by it.
    EXPECT_EQ(controller->loopingParticles.count(part->particleID), 1u);
    EXPECT_TRUE(image->gameObject()->activeSelf());
}

TEST_F(TimelineParticleTest, SwitchingTheUIEffectsObjectOffStopsItsLoopAndHidesTheImage) {
    auto* part = timeline->addComponent<SimpleAnimationUIParticles>();
    part->renderImage = image;
    part->forwardTriggerParticleKey = "Aura_Buff";
    playForward();
    ASSERT_FALSE(part->particleID.empty());
    timeline->setActive(false);
    EXPECT_TRUE(part->particleID.empty());
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_TRUE(controller->loopingParticles.empty());

    // While quitting, the effects are left to go down with the scene.
    timeline->setActive(true);
    // Switching off cleared the id, so a new loop has to be running before the quit is tried.
    playForward();
    part->onApplicationQuit();
    timeline->setActive(false);
    // The id is still set, which shows that switching off after the quit call skipped the stop.
    EXPECT_FALSE(part->particleID.empty());
}

TEST_F(TimelineParticleTest, SceneParticleSystemsPlayOnTheirCrossingsAndAnUnsetOneIsSkipped) {
    auto* forwardSystem = GameObject::create("Confetti")->addComponent<engine::ParticleSystem>();
    auto* part = timeline->addComponent<SimpleAnimationObjectParticles>();
    part->forwardTriggerParticleEffect = forwardSystem;
    // Stopped by hand first, so that playing later on can only come from the part.
    forwardSystem->stop();
    animator->goForward();
    // These frames reach 0 and 0.25, short of the trigger; the single step after them lands on 0.5
    // and fires.
    step(2);
    EXPECT_FALSE(forwardSystem->isPlaying());
    step();
    EXPECT_TRUE(forwardSystem->isPlaying());
    forwardSystem->stop();
    playReverse(); // no reverse system: nothing to play
    EXPECT_FALSE(forwardSystem->isEmitting());
}
