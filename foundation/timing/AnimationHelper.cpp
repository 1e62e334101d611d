/*
 * Runs callbacks over time as engine routines. The lerpMe overloads fill in a missing script,
 * completion or curve and meet in the last one, which picks the host component and starts
 * doStandardLerp there. The play functions start a plain wait on the given script instead, with no
 * fallback host. An empty handle means that no routine was started.
 */
#include "foundation/timing/AnimationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/render/ParticleSystem.h"

using engine::AnimationCurve;
using engine::Component;
using engine::Routine;
using engine::RoutineHandle;

const AnimationCurve& AnimationHelper::curveWithType(AnimationCurveType type) const {
    switch (type) {
    case AnimationCurveType::linear:
        return linear;
    case AnimationCurveType::easeInEaseOut:
        return easeInEaseOut;
    case AnimationCurveType::easeIn:
        return easeIn;
    case AnimationCurveType::easeOut:
        return easeOut;
    case AnimationCurveType::ring:
        return ring;
    case AnimationCurveType::bounce:
        return bounce;
    case AnimationCurveType::overshoot:
        return overshoot;
    }
    return easeInEaseOut;
}

// The curve is taken by value because the routine outlives the call that passed it by reference.
// Progress comes from the clock and not from summed frame times, so a slow frame does not lengthen
// the lerp.
Routine AnimationHelper::doStandardLerp(float time, LerpAction lerpAction, Completion completion,
                                        AnimationCurve shape) {
    // A zero length would divide zero by zero below, so the end value is applied at once and no
    // frame is waited.
    if (time == 0) {
        lerpAction(shape.evaluate(1));
        if (completion) completion();
        co_return;
    }
    const double start = engine::Time::timeAsDouble();
    const double length = time;
    double t = 0;
    // The test sees the previous step's t, so the last step lies past 1: with 0.5 s and frames at
    // 0, 0.2, 0.4 and 0.6 s, t is 0, 0.4, 0.8 and 1.2. The completion follows one frame after that
    // step.
    while (t <= 1) {
        t = (engine::Time::timeAsDouble() - start) / length;
        lerpAction(shape.evaluate(static_cast<float>(t)));
        co_await engine::WaitFrame{};
    }
    if (completion) completion();
}

namespace {
bool canHost(Component* script) {
    return script != nullptr && script->isActiveAndEnabled();
}
} // namespace

RoutineHandle AnimationHelper::lerpMe(float time, LerpAction lerpAction) {
    return lerpMe(nullptr, time, std::move(lerpAction), nullptr);
}

RoutineHandle AnimationHelper::lerpMe(float time, LerpAction lerpAction, Completion completion) {
    return lerpMe(nullptr, time, std::move(lerpAction), std::move(completion));
}

RoutineHandle AnimationHelper::lerpMe(Component* script, float time, LerpAction lerpAction,
                                      Completion completion) {
    AnimationHelper* helper = instance();
    // The default curve lives on the scene's helper, so without one nothing runs, not even the
    // completion, although the script could have been the host.
    if (helper == nullptr) return {};
    return lerpMe(script, time, std::move(lerpAction), std::move(completion), helper->easeInEaseOut);
}

// Without a completion the curve is linear, unlike the overloads without a script, which ease in
// and out.
RoutineHandle AnimationHelper::lerpMe(Component* script, float time, LerpAction lerpAction) {
    AnimationHelper* helper = instance();
    if (helper == nullptr) return {};
    return lerpMe(script, time, std::move(lerpAction), nullptr, helper->linear);
}

RoutineHandle AnimationHelper::lerpMe(Component* script, float time, const AnimationCurve& shape,
                                      LerpAction lerpAction, Completion completion) {
    return lerpMe(script, time, std::move(lerpAction), std::move(completion), shape);
}

RoutineHandle AnimationHelper::lerpMe(Component* script, float time, LerpAction lerpAction,
                                      Completion completion, const AnimationCurve& shape) {
    // A missing or disabled script hands the routine to the shared helper. It then ends with the
    // helper and not with the script, so the callbacks must not rely on the script still being
    // there.
    Component* host = canHost(script) ? script : instance();
    if (host == nullptr) return {};
    return host->startRoutine(doStandardLerp(time, std::move(lerpAction), std::move(completion), shape));
}

namespace {

Routine waitFrames(int frames, AnimationHelper::Completion completion) {
    for (int i = 0; i < frames; ++i)
        co_await engine::WaitFrame{};
    completion();
}

Routine waitSeconds(float delay, AnimationHelper::Completion completion) {
    co_await engine::WaitSeconds{delay};
    completion();
}

bool activeInScene(Component* script) {
    return script != nullptr && script->gameObject() != nullptr && script->gameObject()->activeInHierarchy();
}

} // namespace

RoutineHandle AnimationHelper::playOnNextFrame(Component* script, Completion completion) {
    if (!activeInScene(script)) return {};
    return script->startRoutine(waitFrames(1, std::move(completion)));
}

RoutineHandle AnimationHelper::playAfterFrames(Component* script, int frameCount, Completion completion) {
    if (!activeInScene(script)) return {};
    return script->startRoutine(waitFrames(frameCount, std::move(completion)));
}

// The short delay is handled before the script is checked, so the completion then runs inside this
// call even for a null script.
RoutineHandle AnimationHelper::playAfterDelay(Component* script, float delay, Completion completion) {
    if (delay <= 0.001f) {
        if (completion) completion();
        return {};
    }
    if (script == nullptr) return {};
    return script->startRoutine(waitSeconds(delay, std::move(completion)));
}

void AnimationHelper::playThenDeactivate(engine::ParticleSystem* system, float deactivateDelay) {
    if (system == nullptr) return;
    engine::GameObject* object = system->gameObject();
    object->setActive(true);
    system->play(true);
    // The object may be destroyed during the wait, so the callback holds a handle and looks the
    // object up again.
    engine::Handle<engine::GameObject> handle(object);
    playAfterDelay(instance(), system->main.duration + deactivateDelay, [handle] {
        if (engine::GameObject* o = handle.get()) o->setActive(false);
    });
}
