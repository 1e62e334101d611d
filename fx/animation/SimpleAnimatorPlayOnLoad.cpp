/*
 * Settles the delay once in start(), then plays at once or through a routine that waits first;
 * both ways end in runAnim().
 */
#include "fx/animation/SimpleAnimatorPlayOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "fx/animation/SimpleAnimator.h"

void SimpleAnimatorPlayOnLoad::start() {
    // The random share is written back into delayTime: 2 seconds with a range of 0.25 become 1.5
    // to 2.5.
    if (delayTimeTweakageRange > 0.0f)
        delayTime += delayTime * engine::Random::range(-delayTimeTweakageRange, delayTimeTweakageRange);
    if (delayTime != 0.0f)
        startRoutine(waitForDelay());
    else
        runAnim();
}

void SimpleAnimatorPlayOnLoad::runAnim() {
    if (SimpleAnimator* animator = getComponent<SimpleAnimator>()) {
        animator->moveToFront();
        animator->restartAnimation(true, nullptr);
    }
}

engine::Routine SimpleAnimatorPlayOnLoad::waitForDelay() {
    co_await engine::WaitSeconds{delayTime};
    runAnim();
}
