// Particle events: plays by key at a source, ids in any case, pooled copies that come back and
// are reused, looping effects stopped by id, quality culling, effects shown in UI images through
// pooled cameras, the boot step and the pooled renderer units.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/RawImage.h"
#include "foundation/log/TDebug.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/particles/ParticleController.h"
#include "fx/particles/ParticleControllerBooter.h"
#include "fx/particles/ParticleEffects.h"
#include "fx/particles/ParticlePanel.h"
#include "fx/particles/ParticleRenderer.h"
#include "fx/particles/PoolableParticleSystem.h"
#include "fx/particles/UIParticleCamera.h"
#include "state/device/DeviceInfo.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Handle;
using Quality = DeviceInfo::QualityLevel;

constexpr float kFrame = 0.05f;

// A playing engine with a booted object factory and a particle controller holding the game's
// effects; frames are 0.05 s and the device is of High quality unless a test says otherwise.
class ParticleTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine and the log recorder already
    // exist when the first objects are made and the first lines are logged. The factory is booted
    // before the controller is created, because the controller's plays draw their copies from it.
    ParticleTest() {
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        DeviceInfo::resetShared();
        setQuality(Quality::High);
        step(); // the engine is playing from here on

        factory = GameObject::create("ObjectFactory")->addComponent<ObjectFactory>();
        factory->bootstrap();
        controller = GameObject::create("ParticleController")->addComponent<ParticleController>();
        registerParticleEffects(*controller);
        // The three coordinates differ, so a test that reads the position back would notice
        // swapped axes.
        source = GameObject::create("Enemy");
        source->transform()->setPosition({3, 2, 1});
    }
    // Templates and the device info are shared by the whole process and outlive the fixture.
    // Leaving them set would carry one test's templates and quality level into the next.
    ~ParticleTest() override {
        engine::Templates::clear();
        DeviceInfo::resetShared();
    }

    static void setQuality(Quality quality) { DeviceInfo::sharedDeviceInfo().quality = quality; }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(kFrame);
    }
    // Adds a half before the cut to an integer, so a quotient that lands just under a whole number
    // still gives the right frame count: 0.15 / 0.05 is about 3, plus 0.5 is 3.5, cut to 3 frames.
    void seconds(float s) { step(static_cast<int>(s / kFrame + 0.5f)); }

    // Boots with the shared particle camera in the scene.
    void boot(int prepool = 3) {
        // The camera has to exist before bootstrap() runs, since a boot without one fills neither
        // the event map nor the pool. The prepool count is likewise set first; tests that pass 0
        // start with no idle copies, so they know which object a second play will get.
        makeParticleCamera();
        controller->prepoolCount = prepool;
        controller->bootstrap();
    }
    // The template object is what the factory counts and matches copies by. Unknown ids give null.
    // The lookup also fills the controller's event map if it is still empty, so calling this, or
    // idle() and out(), can change the controller's state.
    GameObject* templateOf(const std::string& id) {
        engine::ParticleSystem* system = controller->GetParticleSystemWithKey(id);
        return system ? system->gameObject() : nullptr;
    }
    // Both counters resolve the id through the controller, so they accept the same spellings a
    // play does, such as "aura_buff" for Aura_Buff.
    int idle(const std::string& id) { return factory->pooledObjectsCount(templateOf(id)); }
    int out(const std::string& id) { return factory->activeObjectsCount(templateOf(id)); }
    // The copies of the effect that are out of the pool, oldest first.
    std::vector<PoolableParticleSystem*> copiesOut(const std::string& id) {
        std::vector<PoolableParticleSystem*> copies;
        // There is no null check here: the id must be in the catalogue and its template must carry
        // a poolable component, or the next line dereferences null.
        GameObject* theTemplate = templateOf(id);
        std::string key = theTemplate->getComponent<PoolableComponent>()->poolKey();
        // A cast from a null or from another poolable type yields null, so such items are left out
        // of the result.
        for (auto& item : factory->objectPool.getActiveListWithKey(key))
            if (auto* p = dynamic_cast<PoolableParticleSystem*>(item.get())) copies.push_back(p);
        return copies;
    }
    engine::RawImage* makeImage(const std::string& name) {
        return GameObject::create(name)->addComponent<engine::RawImage>();
    }
    // Searches everything recorded since the fixture was built, so a check that an error is absent
    // also covers the earlier steps of the same test.
    bool loggedError(const std::string& part) const { return log.contains(engine::LogType::Error, part); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::Engine engine;
    enginetest::LogRecorder log;
    // These pointers own nothing. A test that destroys one of the objects must not use its pointer
    // afterwards.
    ObjectFactory* factory = nullptr;
    ParticleController* controller = nullptr;
    GameObject* source = nullptr;
};

TEST_F(ParticleTest, AnEffectPlaysByKeyAtItsSourceAndGoesBackAfterItsDuration) {
    boot();
    // A counter rather than a flag, so that a second call of the completion would show.
    int completions = 0;
    auto id = controller->playParticleEventAtSource("Hit_Spark", source->transform(), nullptr, 30,
                                                    [&completions] { ++completions; });
    // Only looping effects hand out an id; a one-shot ends by itself and returns an empty
    // optional.
    EXPECT_FALSE(id.has_value());
    auto copies = copiesOut("Hit_Spark");
    ASSERT_EQ(copies.size(), 1u);
    PoolableParticleSystem* copy = copies[0];
    EXPECT_NE(copy->gameObject(), templateOf("Hit_Spark"));
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
    const engine::Vector3 at = copy->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 2);
    // The source stands at z = 1 and the copy is moved 5 units along the axis: 1 - 5 = -4.
    EXPECT_FLOAT_EQ(at.z, -4); // drawn in front of its source
    EXPECT_FLOAT_EQ(copy->transform()->localEulerAngles().z, 30);
    // Boot put three copies in the pool and this play took one of them, so two remain.
    EXPECT_EQ(idle("Hit_Spark"), 2);

    // The particle count is read after a frame, as the system needs time to emit.
    step();
    EXPECT_GT(copy->theSystem->particleCount(), 0);
    // One frame plus ten makes 0.55 s, just short of the spark's lifetime. The three frames that
    // follow bring it to 0.70 s, past the end.
    seconds(0.5f);
    EXPECT_EQ(completions, 0);
    seconds(0.15f); // the spark lives 0.6 s
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(idle("Hit_Spark"), 3);
    EXPECT_EQ(out("Hit_Spark"), 0);
    // Runs well beyond the lifetime to show that the completion does not fire again once the copy
    // is idle.
    seconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(ParticleTest, KeysMatchTheCatalogueInAnyCase) {
    boot();
    for (const char* key : {"Coin_Burst", "coin_burst", "COIN_BURST", "cOiN_bUrSt"}) {
        controller->playParticleEventAtSource(key, source->transform());
        EXPECT_FALSE(loggedError("CANNOT FIND")) << key;
    }
    // No frame passes between the plays, so all four copies are still out, one more than boot had
    // prepared.
    EXPECT_EQ(out("Coin_Burst"), 4);
    // Lookups ignore case, but the event keeps the spelling it was registered with.
    EXPECT_EQ(controller->eventWithKey("coin_burst")->eventID, "Coin_Burst");

    // Only case is forgiven: a space in place of the underscore is a different key. The error
    // repeats the key as the caller wrote it.
    EXPECT_FALSE(controller->playParticleEventAtSource("Coin Burst", source->transform()).has_value());
    EXPECT_TRUE(loggedError("[ParticleController] CANNOT FIND PARTICLE EVENT WITH KEY: [Coin Burst]"));
    EXPECT_EQ(controller->GetParticleSystemWithKey("Coin Burst"), nullptr);
}

TEST_F(ParticleTest, BootMapsTheCatalogueAndPutsCopiesOfEveryEffectInThePool) {
    boot();
    // The shared camera stays off after boot until showParticles() is given an image.
    EXPECT_FALSE(controller->particleCam->enabled());
    // Equal sizes show that no two catalogue ids fell together under one map key.
    EXPECT_EQ(controller->eventMap.size(), controller->events.size());
    for (const ParticleEvent& event : controller->events) {
        EXPECT_EQ(idle(event.eventID), 3) << event.eventID;
        EXPECT_EQ(out(event.eventID), 0) << event.eventID;
    }
}

TEST_F(ParticleTest, WithoutAParticleCameraBootLeavesThePoolEmptyAndPlaysStillWork) {
    // Calls bootstrap() directly, because the fixture's boot() would add the camera this test has
    // to do without.
    controller->bootstrap();
    EXPECT_TRUE(controller->eventMap.empty());
    EXPECT_EQ(idle("Hit_Spark"), 0); // the lookup fills the map on first use
    // With nothing prepared in the pool, the copy is made at the moment of the play.
    controller->playParticleEventAtSource("hit_spark", source->transform());
    EXPECT_EQ(out("Hit_Spark"), 1);
}

TEST_F(ParticleTest, CopiesComeBackAndAreReusedBeforeNewOnesAreMade) {
    boot();
    std::set<GameObject*> seen;
    // Four plays against three prepared copies: three come from the pool and the fourth is made on
    // demand.
    for (int i = 0; i < 4; ++i)
        controller->playParticleEventAtSource("Enemy_Defeat", source->transform());
    for (PoolableParticleSystem* copy : copiesOut("Enemy_Defeat"))
        seen.insert(copy->gameObject());
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(idle("Enemy_Defeat"), 0);
    seconds(1.5f);
    // The extra copy is kept as well, so the pool grows to the largest number of copies that were
    // out at once.
    EXPECT_EQ(idle("Enemy_Defeat"), 4);
    EXPECT_EQ(out("Enemy_Defeat"), 0);

    for (int i = 0; i < 4; ++i)
        controller->playParticleEventAtSource("Enemy_Defeat", source->transform());
    for (PoolableParticleSystem* copy : copiesOut("Enemy_Defeat")) {
        EXPECT_TRUE(seen.count(copy->gameObject())) << "a new copy was made while idle ones waited";
        // The index goes up when a copy is given back, and each of these has been back at least
        // once.
        EXPECT_GE(copy->reuseIndex(), 1);
    }
}

TEST_F(ParticleTest, AReusedCopyStartsWithoutTheParticlesOfItsLastPlay) {
    // With no prepared copies, the first play makes the only one, so the second play must get the
    // same object.
    boot(0);
    auto id = controller->playParticleEventAtSource("Aura_Buff", source->transform());
    seconds(1);
    PoolableParticleSystem* copy = copiesOut("Aura_Buff").at(0);
    ASSERT_GT(copy->theSystem->particleCount(), 0);
    controller->stopLoopingParticles(*id);
    controller->playParticleEventAtSource("Aura_Buff", source->transform());
    ASSERT_EQ(copiesOut("Aura_Buff").at(0), copy);
    // No frame has run since the second play began, so any particle counted here would be a
    // leftover of the first.
    EXPECT_EQ(copy->theSystem->particleCount(), 0);
}

TEST_F(ParticleTest, ACopyPlayedWithoutRotationKeepsTheRollOfItsLastPlay) {
    boot(0);
    controller->playParticleEventAtSource("Hit_Spark", source->transform(), nullptr, 90);
    PoolableParticleSystem* copy = copiesOut("Hit_Spark").at(0);
    seconds(1);
    // A roll this close to zero is treated as no rotation, so the copy's transform is not touched
    // and the 90 degrees of the previous play remain. Callers that need an upright effect cannot
    // get it by passing 0 to a copy that was rolled before.
    controller->playParticleEventAtSource("Hit_Spark", source->transform(), nullptr, 0.005f);
    ASSERT_EQ(copiesOut("Hit_Spark").at(0), copy);
    EXPECT_FLOAT_EQ(copy->transform()->localEulerAngles().z, 90);
    seconds(1);
    controller->playParticleEventAtSource("Hit_Spark", source->transform(), nullptr, -45);
    // Negative rolls are applied as given and read back as -45, not wrapped to 315.
    EXPECT_FLOAT_EQ(copy->transform()->localEulerAngles().z, -45);
}

TEST_F(ParticleTest, AnEffectWithNoLifetimeStillCallsItsOwnCompletionOnce) {
    engine::Templates::registerTemplate("FX_Blink", [](GameObject* parent) {
        GameObject* root = GameObject::create("FX_Blink", parent);
        auto* system = root->addComponent<engine::ParticleSystem>();
        system->main.loop = false;
        auto* poolable = root->addComponent<PoolableParticleSystem>();
        poolable->theSystem = system;
        // A zero duration makes the effect end during the play call itself, before any frame runs.
        poolable->totalDuration = 0;
        return root;
    });
    GameObject* blink = engine::instantiate("FX_Blink", controller->gameObject());
    // The template is switched off so that it does not play in the scene itself; only its copies
    // should.
    blink->setActive(false);
    // Added before boot(), which builds the event map, so the new event is mapped along with the
    // catalogue.
    controller->events.push_back(ParticleEvent{"Blink", blink->getComponent<engine::ParticleSystem>()});
    boot(0);
    int first = 0, second = 0;
    controller->playParticleEventAtSource("Blink", source->transform(), nullptr, 0, [&first] { ++first; });
    // No step is needed: the completion has run and the copy is back by the time the call returns.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(out("Blink"), 0);
    // The second play gets the same copy. If its callback were attached only after the effect had
    // ended, it would be missed or the first play's would run again; the counts of 1 and 1 rule
    // out both.
    controller->playParticleEventAtSource("Blink", source->transform(), nullptr, 0, [&second] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ParticleTest, LoopingEffectsRunUntilStoppedByTheirId) {
    boot();
    engine::RawImage* image = makeImage("AuraImage");
    int completions = 0;
    auto first = controller->playParticleEventAtSource("aura_buff", source->transform(), nullptr, 0,
                                                       [&completions] { ++completions; });
    auto second = controller->playParticleEventAtSource("Aura_Buff", source->transform());
    // These must be fatal checks, because reading an empty optional below is undefined behaviour.
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    for (const std::string& id : {*first, *second}) {
        // Ids have the usual UUID text form: groups of 8, 4, 4, 4 and 12 characters plus four
        // hyphens make 36, with the hyphens at 8, 13, 18 and 23.
        ASSERT_EQ(id.size(), 36u);
        for (size_t i : {8u, 13u, 18u, 23u})
            EXPECT_EQ(id[i], '-') << id;
    }
    seconds(5);
    EXPECT_EQ(out("Aura_Buff"), 2);
    EXPECT_EQ(completions, 0);

    // Ids that are not running only hide the image.
    for (std::string_view id : {std::string_view(), std::string_view("not-a-running-id")}) {
        // Switched on again in each round, since the previous round's stop has hidden the image.
        image->gameObject()->setActive(true);
        controller->stopLoopingParticles(id, image);
        EXPECT_FALSE(image->gameObject()->activeSelf());
        EXPECT_EQ(out("Aura_Buff"), 2);
    }

    controller->stopLoopingParticles(*first);
    // A loop's completion runs inside the stop call, not on a later frame and not when the loop
    // wraps round.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(out("Aura_Buff"), 1);
    EXPECT_EQ(controller->loopingParticles.count(*first), 0u);
    // The id was forgotten by the first stop, so repeating it does nothing and leaves the second
    // loop running.
    controller->stopLoopingParticles(*first);
    EXPECT_EQ(out("Aura_Buff"), 1);
    controller->stopLoopingParticles(*second);
    EXPECT_EQ(out("Aura_Buff"), 0);
    EXPECT_TRUE(controller->loopingParticles.empty());
}

TEST_F(ParticleTest, AnOldLoopIdDoesNotStopTheCopysNextPlay) {
    boot(0);
    auto old = controller->playParticleEventAtSource("Aura_Buff", source->transform());
    PoolableParticleSystem* copy = copiesOut("Aura_Buff").at(0);
    // Given back some other way, then handed to a new play.
    copy->returnSelfToPool();
    auto current = controller->playParticleEventAtSource("Aura_Buff", source->transform());
    ASSERT_EQ(copiesOut("Aura_Buff").at(0), copy);
    // The old id refers to a play that is over, although the same object is now out for a new one.
    // Stopping by object alone would switch off the wrong play here.
    controller->stopLoopingParticles(*old);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(out("Aura_Buff"), 1);
    controller->stopLoopingParticles(*current);
    EXPECT_EQ(out("Aura_Buff"), 0);
}

// One row of the culling table: the device quality, the prefix lists for Low and Medium, the key
// as the caller writes it, and whether the play should be skipped.
struct CullCase {
    Quality quality;
    std::vector<std::string> onLow;
    std::vector<std::string> onMedium;
    const char* key;
    bool culled;
};

TEST_F(ParticleTest, WeakerDevicesSkipEffectsByIdPrefix) {
    boot();
    // Prefixes are compared with the catalogue id, not with the key as typed. So "hit_" does not
    // cull Hit_Spark, while "Hit_" culls it even when the caller asks for "hit_spark". On Medium,
    // "Aura_" in the Low list has no effect.
    const std::vector<CullCase> cases{
        {Quality::Low, {"Ambient_", "Aura_"}, {"Ambient_"}, "aura_buff", true},
        {Quality::Low, {"Ambient_", "Aura_"}, {"Ambient_"}, "Ambient_Embers", true},
        {Quality::Low, {"Ambient_", "Aura_"}, {"Ambient_"}, "Hit_Spark", false},
        {Quality::Medium, {"Ambient_", "Aura_"}, {"Ambient_"}, "Aura_Buff", false}, // only a Low prefix
        {Quality::Medium, {"Ambient_", "Aura_"}, {"Ambient_"}, "Ambient_Embers", true},
        {Quality::High, {"Ambient_", "Aura_"}, {"Ambient_"}, "Ambient_Embers", false},
        {Quality::Low, {"hit_"}, {}, "Hit_Spark", false}, // prefixes follow the catalogue's case
        {Quality::Low, {"Hit_"}, {}, "hit_spark", true},
        {Quality::Low, {""}, {}, "Hit_Spark", false}, // an empty entry is no prefix
    };
    // All rows share one controller and no time passes, so copies from earlier rows are still out.
    // Each row therefore compares with the count taken just before its own play.
    for (const CullCase& c : cases) {
        setQuality(c.quality);
        controller->particlesToCullOnLow = c.onLow;
        controller->particlesToCullOnMedium = c.onMedium;
        const int before = out(c.key);
        // The number of lines is compared rather than a text, so any message at all, of whatever
        // level, would fail a culled row.
        const size_t lines = log.lines.size();
        auto id = controller->playParticleEventAtSource(c.key, source->transform());
        EXPECT_EQ(out(c.key) == before, c.culled) << c.key << " at " << DeviceInfo::qualityName(c.quality);
        if (c.culled) {
            EXPECT_FALSE(id.has_value());
            EXPECT_EQ(log.lines.size(), lines) << "a cull is silent";
        }
    }
}

TEST_F(ParticleTest, NothingPlaysOutsidePlayModeAndBrokenEventsAreReported) {
    boot();
    // Clears only the clock's flag; the scene and the booted controller stay as they are, so the
    // refusal can come from nothing else. It is set back before the remaining checks, which need
    // plays to work.
    engine.clock().isPlaying = false;
    controller->playParticleEventAtSource("Hit_Spark", source->transform());
    EXPECT_EQ(out("Hit_Spark"), 0);
    engine.clock().isPlaying = true;

    controller->events.push_back(ParticleEvent{"Broken_Effect", nullptr});
    // Boot has already built the map, so an event added later is unknown until the map is emptied
    // and the next lookup rebuilds it. Without this line the play would fail as a missing key
    // instead of a null system.
    controller->eventMap.clear();
    EXPECT_FALSE(controller->playParticleEventAtSource("broken_effect", source->transform()).has_value());
    EXPECT_TRUE(loggedError("[ParticleController] PARTICLE EVENT WITH KEY HAS NULL SYSTEM: [broken_effect]"));

    // The test source is still null, so this call only logs. The same call works once a source is
    // set, and the count of 1 at the end shows the first one played nothing.
    controller->testParticleEvent("Hit_Spark");
    EXPECT_TRUE(loggedError("[ParticleController] NO TEST SOURCE!"));
    controller->testSource = source->transform();
    controller->testParticleEvent("Hit_Spark");
    EXPECT_EQ(out("Hit_Spark"), 1);
}

TEST_F(ParticleTest, TwoUIPlaysAtOnceUseTwoCamerasFiftyUnitsApart) {
    boot();
    engine::RawImage* first = makeImage("First");
    engine::RawImage* second = makeImage("Second");
    // Starts hidden, to show that a play switches its image on.
    first->gameObject()->setActive(false);
    ParticleController::playEventInUI("Coin_Burst", first);
    ParticleController::playEventInUI("Coin_Burst", second);
    ASSERT_NE(first->texture, nullptr);
    ASSERT_NE(second->texture, nullptr);
    EXPECT_NE(first->texture, second->texture);
    EXPECT_EQ(first->texture->width(), 512);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // The order in which the search returns the cameras is not relied on, which is why the checks
    // below use the absolute distance and the larger x.
    std::vector<UIParticleCamera*> live = engine::Engine::current()->findObjectsOfType<UIParticleCamera>();
    ASSERT_EQ(live.size(), 2u);
    const float x0 = live[0]->transform()->position().x, x1 = live[1]->transform()->position().x;
    EXPECT_FLOAT_EQ(std::abs(x1 - x0), 50);
    // The controller's position holds the spot of the newest camera and moves 50 units along x for
    // each one it makes.
    EXPECT_FLOAT_EQ(std::max(x0, x1), controller->uiParticleCamPosition.x);
    for (UIParticleCamera* cam : live)
        EXPECT_TRUE(cam->theCamera->enabled());

    // The copies stand where their cameras look.
    for (PoolableParticleSystem* copy : copiesOut("Coin_Burst")) {
        // Exact comparison is fine here, as the copy takes over its camera's x without arithmetic
        // that could round it.
        const float x = copy->transform()->position().x;
        EXPECT_TRUE(x == x0 || x == x1);
    }
}

TEST_F(ParticleTest, AOneShotUIPlayHidesItsImageAndFreesItsCameraWhenItEnds) {
    boot();
    auto* panel = GameObject::create("RewardPanel")->addComponent<ParticlePanel>();
    panel->renderImage = makeImage("RewardParticles");
    EXPECT_FALSE(panel->playEvent("coin_burst").has_value());
    UIParticleCamera* cam = engine::Engine::current()->findObjectsOfType<UIParticleCamera>().at(0);
    // 22 frames make 1.10 s, so the burst is still alive; three more give 1.25 s, beyond its 1.2
    // s.
    seconds(1.1f);
    EXPECT_TRUE(panel->renderImage->gameObject()->activeSelf());
    // An empty pool means the camera is still in use: it is queued only while nothing plays
    // through it.
    EXPECT_TRUE(controller->uiParticlePool.empty());
    seconds(0.15f); // the burst lives 1.2 s
    EXPECT_FALSE(panel->renderImage->gameObject()->activeSelf());
    ASSERT_EQ(controller->uiParticlePool.size(), 1u);
    EXPECT_EQ(controller->uiParticlePool.front().get(), cam);
    EXPECT_FALSE(cam->theCamera->enabled());

    // The next play takes the freed camera and its texture.
    const float lastX = controller->uiParticleCamPosition.x;
    auto texture = cam->texture;
    panel->playEvent("Coin_Burst");
    EXPECT_TRUE(controller->uiParticlePool.empty());
    // Reusing a camera leaves the position alone; only making a new one advances it. Otherwise
    // every play would push the cameras further out.
    EXPECT_EQ(controller->uiParticleCamPosition.x, lastX);
    EXPECT_EQ(cam->texture, texture);
    EXPECT_TRUE(cam->theCamera->enabled());
}

TEST_F(ParticleTest, ALoopingUIPlayFreesItsCameraWhenStopped) {
    boot();
    engine::RawImage* image = makeImage("BuffParticles");
    auto id = ParticleController::playEventInUI("Aura_Buff", image);
    ASSERT_TRUE(id.has_value());
    // Three seconds pass without the camera coming back, since a loop does not end by itself.
    seconds(3);
    EXPECT_TRUE(controller->uiParticlePool.empty());
    // Passing the image hides it, while the camera is found through the id and returns to its
    // pool.
    controller->stopLoopingParticles(*id, image);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_EQ(controller->uiParticlePool.size(), 1u);
}

TEST_F(ParticleTest, ARefusedUIPlayGivesItsCameraBackAndLeavesTheImageHidden) {
    boot();
    // Set after boot, as the quality and the prefix lists are consulted at each play.
    setQuality(Quality::Low);
    controller->particlesToCullOnLow = {"Coin_"};
    engine::RawImage* image = makeImage("Refused");
    // Two different refusals, an unknown key and a culled effect, must both undo the camera and
    // image setup.
    for (const char* key : {"no_such_effect", "Coin_Burst"}) {
        EXPECT_FALSE(ParticleController::playEventInUI(key, image).has_value());
        EXPECT_FALSE(image->gameObject()->activeSelf()) << key;
        // Still one on the second round, because that play took the camera the first had given
        // back.
        EXPECT_EQ(controller->uiParticlePool.size(), 1u) << key;
        EXPECT_FALSE(controller->uiParticlePool.front()->theCamera->enabled());
    }
    EXPECT_EQ(engine::Engine::current()->findObjectsOfType<UIParticleCamera>().size(), 1u);
}

TEST_F(ParticleTest, UICamerasAreQueuedOnceAndANullOneIsRefused) {
    boot();
    controller->returnUICameraToPool(nullptr);
    EXPECT_TRUE(
        loggedError("[ParticleController] Tried to return a null UIParticleCamera to the pool. Aborting"));
    UIParticleCamera* cam = controller->nextUIParticleCamera();
    controller->returnUICameraToPool(cam);
    // A second return of a queued camera is ignored. Queued twice, it would be handed to two
    // plays, which would then draw into the same texture.
    controller->returnUICameraToPool(cam);
    EXPECT_EQ(controller->uiParticlePool.size(), 1u);
    EXPECT_EQ(controller->nextUIParticleCamera(), cam);
    // The call above emptied the pool, so this one has to make a new camera. The two checks depend
    // on running in this order.
    EXPECT_NE(controller->nextUIParticleCamera(), cam);
}

TEST_F(ParticleTest, TheSharedParticleCameraIsShownInAnImageOnRequest) {
    boot();
    engine::RawImage* image = makeImage("WorldParticles");
    ParticleController::showParticles(image);
    ASSERT_NE(controller->particleTexture, nullptr);
    EXPECT_EQ(controller->particleTexture->width(), 1024);
    EXPECT_EQ(image->texture, controller->particleTexture);
    EXPECT_EQ(controller->particleCam->targetTexture, controller->particleTexture);
    EXPECT_TRUE(controller->particleCam->enabled());
    // A null image is the way to switch the shared camera off again.
    ParticleController::showParticles(nullptr);
    EXPECT_FALSE(controller->particleCam->enabled());
}

TEST_F(ParticleTest, TheBootStepCompletesOnTheNextFrameAndStopsWithoutAController) {
    makeParticleCamera();
    auto* booter = controller->gameObject()->addComponent<ParticleControllerBooter>();
    bool done = false;
    booter->bootstrap([&done] { done = true; });
    // The pooling is done within the call, as the next check shows, but the completion waits for a
    // frame. Code that follows a boot step must not expect it to have run on return.
    EXPECT_FALSE(done);
    EXPECT_EQ(idle("Hit_Spark"), 3);
    step();
    EXPECT_TRUE(done);

    // From here on the fixture's controller pointer is dangling and must not be used. The step
    // lets the destruction take effect before the next booter looks for a controller.
    engine::destroy(controller->gameObject());
    step();
    auto* lonely = GameObject::create("Booter")->addComponent<ParticleControllerBooter>();
    done = false;
    lonely->bootstrap([&done] { done = true; });
    // A successful boot needs one frame, so three leave ample time for a completion that should
    // not come. Whoever waits on this callback stays waiting.
    step(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(loggedError("[ParticleControllerBooter] Cannot find ParticleController to boot it."));
}

// ---- Pooled renderer units ----

class ParticleRendererTest : public ParticleTest {
protected:
    // The base constructor has already booted the factory, so take() works as soon as this body
    // ends. The template holds what a renderer unit needs: its camera and a display image on a
    // child object.
    ParticleRendererTest() {
        engine::Templates::registerTemplate("Renderer", [](GameObject* parent) {
            GameObject* root = GameObject::create("Renderer", parent);
            auto* renderer = root->addComponent<ParticleRenderer>();
            auto* camera = root->addComponent<engine::Camera>();
            // The view size that styles go back to; the small style is the one that departs from
            // it.
            camera->orthographicSize = 6;
            renderer->particleCamera = camera;
            GameObject* display = GameObject::create("Display", root);
            renderer->particleDisplay = display->addComponent<engine::RawImage>();
            return root;
        });
        rendererTemplate = engine::instantiate("Renderer");
        rendererTemplate->setActive(false);
    }
    // Goes straight to the factory's pool, without the particle controller. Null means the pool
    // refused the template.
    ParticleRenderer* take() {
        GameObject* copy = factory->objectPool.nextObjectThatMatches(rendererTemplate);
        return copy ? copy->getComponent<ParticleRenderer>() : nullptr;
    }
    GameObject* rendererTemplate = nullptr;
};

TEST_F(ParticleRendererTest, StylesSizeTheTextureAndTheView) {
    using Style = ParticleRenderer::RendererStyle;
    struct Case {
        Style style;
        int width, height;
        float size;
    };
    // One renderer runs through the rows in turn, so the order matters. Small shrinks the view to
    // 2, and wide must then bring back 6. The value 9 is no named style and gets the medium sizes.
    // Full screen comes last, with a width of 0 standing for no texture, to show that the texture
    // of the row before is dropped.
    const std::vector<Case> cases{{Style::small, 256, 256, 2},          {Style::wide, 1536, 768, 6},
                                  {Style::tall, 768, 1536, 6},          {Style::medium, 768, 768, 6},
                                  {static_cast<Style>(9), 768, 768, 6}, {Style::fullscreen, 0, 0, 6}};
    ParticleRenderer* renderer = take();
    for (const Case& c : cases) {
        renderer->initParticleRenderer(c.style);
        EXPECT_FLOAT_EQ(renderer->particleCamera->orthographicSize, c.size);
        if (c.width == 0) {
            EXPECT_EQ(renderer->particleTexture, nullptr);
            EXPECT_EQ(renderer->particleCamera->targetTexture, nullptr)
                << "a full-screen renderer draws to the screen";
            continue;
        }
        ASSERT_NE(renderer->particleTexture, nullptr);
        EXPECT_EQ(renderer->particleTexture->width(), c.width);
        EXPECT_EQ(renderer->particleTexture->height(), c.height);
        EXPECT_EQ(renderer->particleCamera->targetTexture, renderer->particleTexture);
        EXPECT_EQ(renderer->particleDisplay->texture, renderer->particleTexture);
    }
    // Still the template's 6. Had it been read again at each init, the small style's 2 would have
    // replaced it.
    EXPECT_FLOAT_EQ(renderer->originalOrthographicSize, 6);
}

TEST_F(ParticleRendererTest, GivenBackItKeepsItsDisplayAndDropsItsTexture) {
    ParticleRenderer* renderer = take();
    GameObject* panel = GameObject::create("Panel");
    GameObject* display = renderer->particleDisplay->gameObject();
    // The unit and its display are placed under the panel as siblings, so the display no longer
    // follows its renderer and has to be fetched back on return.
    renderer->gameObject()->setParent(panel);
    display->setParent(panel);
    display->transform()->setLocalPosition({10, 20, 0});
    renderer->initParticleRenderer(ParticleRenderer::RendererStyle::wide);

    renderer->returnSelfToPool();
    EXPECT_EQ(display->parent(), renderer->gameObject());
    // The local offset survives the change of parent, so the next user gets the display where the
    // last one left it.
    EXPECT_FLOAT_EQ(display->transform()->localPosition().x, 10);
    EXPECT_FALSE(renderer->particleCamera->enabled());
    EXPECT_EQ(renderer->particleTexture, nullptr);
    EXPECT_EQ(renderer->particleCamera->targetTexture, nullptr);
    EXPECT_EQ(renderer->particleDisplay->texture, nullptr);
    EXPECT_EQ(renderer->reuseIndex(), 1);

    EXPECT_EQ(take(), renderer);
    EXPECT_TRUE(renderer->particleCamera->enabled());
    // Leaving the pool detaches the unit from the panel it was last used in, so it does not vanish
    // with that panel.
    EXPECT_EQ(renderer->gameObject()->parent(), nullptr);
}

TEST_F(ParticleRendererTest, ARendererWithoutItsDisplayIsDestroyedOnGiveBack) {
    ParticleRenderer* renderer = take();
    renderer->particleDisplay = nullptr;
    // A handle reads as none once its object is destroyed, whereas a raw pointer could not be
    // tested after that.
    Handle<GameObject> handle(renderer->gameObject());
    renderer->returnSelfToPool();
    step();
    EXPECT_TRUE(handle.isNone());
}

} // namespace
