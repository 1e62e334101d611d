#pragma once
// A fresh engine that has begun playing, the log recorded, and a registered "Spark" template whose
// root carries a poolable part that journals its pool calls. The template object itself is kept
// inactive, as the factory keeps its templates.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/log/TDebug.h"
#include "fx/pool/ComponentObjectPool.h"
#include "fx/pool/PoolableComponent.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fxtest {

class JournalingPoolable : public PoolableComponent {
public:
    bool keepOnEnter = true;
    std::vector<std::string>* journal = nullptr;

    bool OnEnterPool(ComponentObjectPool* pool) override {
        if (journal) journal->push_back("enter");
        PoolableComponent::OnEnterPool(pool);
        return keepOnEnter;
    }
    void OnExitPool(ComponentObjectPool*) override {
        if (journal) journal->push_back(gameObject()->activeSelf() ? "exit(active)" : "exit(inactive)");
    }
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        engine::Templates::registerTemplate("Spark", [this](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::create("Spark", parent);
            root->addComponent<JournalingPoolable>()->journal = &journal;
            engine::GameObject::create("Glow", root);
            return root;
        });
        engine::Templates::registerTemplate(
            "Plain", [](engine::GameObject* parent) { return engine::GameObject::create("Plain", parent); });
        step(); // the engine is playing from here on
        spark = engine::instantiate("Spark");
        spark->setActive(false);
    }
    ~PoolTest() override { engine::Templates::clear(); }

    void step(int frames = 1, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i)
            engine.step(dt);
    }
    bool loggedError(const std::string& part) const { return log.contains(engine::LogType::Error, part); }
    static JournalingPoolable* poolable(engine::GameObject* object) {
        return object ? object->getComponent<JournalingPoolable>() : nullptr;
    }

    std::vector<std::string> journal;
    engine::Engine engine;
    enginetest::LogRecorder log;
    engine::GameObject* spark = nullptr;
};

} // namespace fxtest
