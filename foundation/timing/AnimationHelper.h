#pragma once
// Frame-timing helpers: run a step on the next frame, after some frames or seconds, or every
// frame for some seconds with a value following a curve (lerpMe). Every routine runs on a host
// component and ends, without its completion, when the host is disabled or destroyed.
// The scene's one AnimationHelper also holds the seven named easing curves.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "foundation/singletons/SingletonComponent.h"
#include "foundation/timing/AnimationCurveType.h"

#include <functional>

namespace engine {
class ParticleSystem;
}

class AnimationHelper : public SingletonComponent<AnimationHelper> {
public:
    using LerpAction = std::function<void(float)>;
    using Completion = std::function<void()>;

    // Scene data, in the order the scene sets them.
    engine::AnimationCurve linear;
    engine::AnimationCurve easeInEaseOut;
    engine::AnimationCurve easeIn;
    engine::AnimationCurve easeOut;
    engine::AnimationCurve bounce;
    engine::AnimationCurve overshoot;
    engine::AnimationCurve ring;

    // Any value outside the enumeration gives easeInEaseOut.
    const engine::AnimationCurve& curveWithType(AnimationCurveType type) const;

    static engine::RoutineHandle lerpMe(float time, LerpAction lerpAction);
    static engine::RoutineHandle lerpMe(float time, LerpAction lerpAction, Completion completion);
    static engine::RoutineHandle lerpMe(engine::Component* script, float time, LerpAction lerpAction,
                                        Completion completion);
    static engine::RoutineHandle lerpMe(engine::Component* script, float time,
                                        LerpAction lerpAction); // linear
    static engine::RoutineHandle lerpMe(engine::Component* script, float time,
                                        const engine::AnimationCurve& shape, LerpAction lerpAction,
                                        Completion completion);
    static engine::RoutineHandle lerpMe(engine::Component* script, float time, LerpAction lerpAction,
                                        Completion completion, const engine::AnimationCurve& shape);

    // None when the script's object is not active in the scene (and the completion never runs).
    static engine::RoutineHandle playOnNextFrame(engine::Component* script, Completion completion);
    static engine::RoutineHandle playAfterFrames(engine::Component* script, int frameCount,
                                                 Completion completion);
    // A delay of at most 0.001 s runs the completion at once and gives none.
    static engine::RoutineHandle playAfterDelay(engine::Component* script, float delay,
                                                Completion completion);

    // Activates the system's object, plays it with its children, and deactivates the object
    // once its main duration plus the delay has passed.
    static void playThenDeactivate(engine::ParticleSystem* system, float deactivateDelay = 0);

    static float lerpNoClamp(float start, float end, float lerpValue) {
        return start + (end - start) * lerpValue;
    }
    static engine::Vector3 lerpNoClamp(const engine::Vector3& start, const engine::Vector3& end,
                                       float lerpValue) {
        return {lerpNoClamp(start.x, end.x, lerpValue), lerpNoClamp(start.y, end.y, lerpValue),
                lerpNoClamp(start.z, end.z, lerpValue)};
    }

private:
    static engine::Routine doStandardLerp(float time, LerpAction lerpAction, Completion completion,
                                          engine::AnimationCurve shape);
};
