#pragma once
// A playing engine with one timeline object ("Timeline", a one-second SimpleAnimator) and a
// target object under it. Frames are 0.25 s, so a forward play shows 0, 0.25, 0.5, 0.75, then
// its end pose 1.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimator.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

namespace timelinetest {

inline engine::AnimationCurve line(float v0, float v1) {
    return engine::AnimationCurve::linear(0.0f, v0, 1.0f, v1);
}
inline engine::AnimationCurve oneKey(float value) {
    return engine::AnimationCurve{engine::Keyframe{0.0f, value, 0.0f, 0.0f}};
}

class TimelineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    TimelineTest() {
        engine.scenes().registerScene("timeline", [](engine::Scene&) {});
        engine.scenes().loadScene("timeline");
        engine.step(kFrame); // playing from here on
        timeline = engine::GameObject::create("Timeline");
        animator = timeline->addComponent<SimpleAnimator>();
        animator->duration = 1.0f;
        target = engine::GameObject::create("Target", timeline);
    }
    ~TimelineTest() override { engine::Time::setTimeScale(1.0f); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(kFrame);
    }
    // A whole forward play, end pose included.
    void playForward() {
        animator->goForward();
        step(5);
    }
    void playReverse() {
        animator->goReverse();
        step(5);
    }

    engine::Engine engine;
    enginetest::LogRecorder log;
    engine::GameObject* timeline = nullptr;
    SimpleAnimator* animator = nullptr;
    engine::GameObject* target = nullptr;
};

} // namespace timelinetest
