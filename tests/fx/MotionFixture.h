#pragma once
// A bare engine for the self-running decoration scripts: fixed 0.1 s frames, a seeded shared
// generator, and the shared pause flag, game speed and device quality put back after each test.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "state/device/DeviceInfo.h"
#include "state/store/GameStateController.h"

#include <gtest/gtest.h>

#include <string>

namespace motiontest {

class MotionTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    MotionTest() {
        engine::Random::initState(11);
        DeviceInfo::resetShared();
    }
    ~MotionTest() override {
        GameStateController::gameIsPaused = false;
        GameStateController::gameSpeed = 1.0f;
        DeviceInfo::resetShared();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(kFrame);
    }
    static void setQuality(DeviceInfo::QualityLevel level) { DeviceInfo::sharedDeviceInfo().quality = level; }

    template <class T> T* make(const std::string& name = "Decoration", engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(name, parent)->addComponent<T>();
    }

    engine::Engine engine;
};

} // namespace motiontest
