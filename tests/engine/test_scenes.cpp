/*
 * Checks scene loading through the engine's scene manager, both at once and spread over frames.
 * SetUp registers builders by name and records each sceneLoaded signal, so a test can step the
 * engine and compare the order in which loads finished. The objects the builders create serve as
 * evidence of which scenes are present.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScenesTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> loaded;
    void SetUp() override {
        auto& s = engine.scenes();
        s.registerScene("first", [](Scene&) { GameObject::create("first-object"); });
        // The last argument sets how many steps an asynchronous load takes: "fast" is done after
        // one, "slow" after three.
        s.registerScene(
            "fast", [](Scene&) { GameObject::create("fast-object"); }, 1);
        s.registerScene(
            "slow", [](Scene&) { GameObject::create("slow-object"); }, 3);
        s.sceneLoaded.connect([this](Scene& scene, LoadSceneMode) { loaded.push_back(scene.name()); });
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.step(1.0f / 60.0f);
    }
};

TEST_F(ScenesTest, AdditiveLoadsCompleteOnLaterFramesInTheirOwnTime) {
    engine.scenes().loadScene("first");
    engine.scenes().loadSceneAsync("slow", LoadSceneMode::Additive);
    auto fast = engine.scenes().loadSceneAsync("fast", LoadSceneMode::Additive);
    EXPECT_FALSE(fast->isDone);
    EXPECT_FALSE(engine.scenes().isLoaded("fast"));
    step();
    EXPECT_TRUE(fast->isDone);
    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "fast"}));
    // "slow" was requested before "fast" but reaches its third step only here, so it comes last in
    // the list.
    step(2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "fast", "slow"}));
    EXPECT_NE(GameObject::find("first-object"), nullptr);
    EXPECT_NE(GameObject::find("slow-object"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "first");
}

TEST_F(ScenesTest, SingleLoadDestroysAllButKeptObjects) {
    engine.scenes().loadScene("first");
    auto* kept = GameObject::create("kept");
    kept->setDontDestroyOnLoad(true);
    // A handle turns false once its object is destroyed, which a raw pointer could not show.
    Handle<GameObject> hFirst(GameObject::find("first-object"));
    Handle<GameObject> hKept(kept);
    // Half a second passes first, so a level time near 0 after the next load can only come from a
    // reset.
    step(30);
    engine.scenes().loadSceneAsync("fast", LoadSceneMode::Single);
    step();
    EXPECT_FALSE(hFirst);
    EXPECT_TRUE(hKept);
    EXPECT_FALSE(engine.scenes().isLoaded("first"));
    EXPECT_TRUE(engine.scenes().isLoaded("fast"));
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6);
}

TEST_F(ScenesTest, UnknownScenesAreRefused) {
    EXPECT_EQ(engine.scenes().loadSceneAsync("nowhere", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(engine.scenes().loadScene("nowhere"), nullptr);
}

TEST_F(ScenesTest, ComponentsWakeAfterTheWholeSceneIsBuilt) {
    struct Finder : Component {
        bool sawSibling = false;
        void awake() override { sawSibling = GameObject::find("built-later") != nullptr; }
    };
    Finder* finder = nullptr;
    // The builder writes to the local by reference, which holds because loadScene runs it before
    // returning.
    engine.scenes().registerScene("order", [&finder](Scene&) {
        finder = GameObject::create("finder")->addComponent<Finder>();
        GameObject::create("built-later");
    });
    engine.scenes().loadScene("order");
    // ASSERT leaves the test here on null, before the next line would dereference it.
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->sawSibling);
}

} // namespace
