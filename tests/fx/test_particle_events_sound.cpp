// Particle effects start with their sound: the effect's own key through the sound controller,
// and "playSound" to the parts of the effect that play one.

#include "engine/core/Templates.h"
#include "engine/core/render/ParticleSystem.h"
#include "fx/audio/SoundEventPlayer.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/particles/ParticleController.h"
#include "fx/particles/ParticleEffects.h"
#include "fx/particles/PoolableParticleSystem.h"
#include "state/device/DeviceInfo.h"
#include "tests/fx/SoundFixture.h"

namespace {

using engine::GameObject;

// The ParticleController is not booted here: boot() in the constructor is the base fixture's.
// Copies are therefore made on demand, and the event map is filled by the first lookup.
class ParticleSoundTest : public soundtest::SoundTest {
protected:
    ParticleSoundTest() {
        DeviceInfo::resetShared();
        DeviceInfo::sharedDeviceInfo().quality = DeviceInfo::QualityLevel::High;
        boot();
        GameObject::create("ObjectFactory")->addComponent<ObjectFactory>()->bootstrap();
        particles = GameObject::create("ParticleController")->addComponent<ParticleController>();
        registerParticleEffects(*particles);
        source = GameObject::create("Hero")->transform();
    }
    // Both are process-wide and would otherwise reach the next test.
    ~ParticleSoundTest() override {
        engine::Templates::clear();
        DeviceInfo::resetShared();
    }

    ParticleController* particles = nullptr;
    engine::Transform* source = nullptr;
};

TEST_F(ParticleSoundTest, AnEffectPlaysItsSoundKeyAtEveryStart) {
    particles->playParticleEventAtSource("hit_spark", source);
    EXPECT_EQ(playingCount("hit"), 1);
    // Lets the first spark and its sound end, so the count of 1 below stands for a new start and
    // not for the old sound still running.
    seconds(1);
    particles->playParticleEventAtSource("Hit_Spark", source);
    EXPECT_EQ(playingCount("hit"), 1);
    particles->playParticleEventAtSource("Coin_Burst", source);
    EXPECT_EQ(playingCount("coin"), 1);
}

TEST_F(ParticleSoundTest, AnEffectWithoutAKeyPlaysOnlyWhatItsPartsPlay) {
    engine::Templates::registerTemplate("FX_Chime", [](GameObject* parent) {
        GameObject* root = GameObject::create("FX_Chime", parent);
        auto* system = root->addComponent<engine::ParticleSystem>();
        system->main.loop = false;
        auto* poolable = root->addComponent<PoolableParticleSystem>();
        poolable->theSystem = system;
        // The sound sits on the effect's own object; the event added below names no key, so
        // nothing else can start it.
        root->addComponent<SoundEventPlayer>()->soundKey = "coin";
        return root;
    });
    GameObject* chime = engine::instantiate("FX_Chime", particles->gameObject());
    chime->setActive(false);
    particles->events.push_back(ParticleEvent{"Chime", chime->getComponent<engine::ParticleSystem>()});
    // Makes the next lookup rebuild the map with the new event in it.
    particles->eventMap.clear();

    // This effect has neither a key nor a sounding part, so every source must stay silent.
    particles->playParticleEventAtSource("Aura_Buff", source);
    for (AudioSourceController* s : sources())
        EXPECT_FALSE(s->isPlaying()) << s->CurrentKey;
    particles->playParticleEventAtSource("chime", source);
    EXPECT_EQ(playingCount("coin"), 1);
    // A missing key must be skipped before it reaches the sound controller, not passed on and
    // reported as unknown.
    EXPECT_FALSE(log.contains(engine::LogType::Error, "[SoundController]"));
}

} // namespace
