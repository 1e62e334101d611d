/*
 * Joins the finger's tapping pictures to the TargetFollower that carries it. moveTo stops the
 * tapping and starts a glide; on arrival the press callback is handed over and the tapping begins.
 * The tapping runs as a routine of this component, whereas the glide belongs to the follower.
 */
#include "ui/tooltips/FingerPointer.h"

#include "engine/core/ui/Image.h"
#include "ui/tooltips/TargetFollower.h"

#include <string>

void FingerPointer::moveTo(std::string_view targetKey, float moveTime, std::function<void()> newNotify) {
    stopTapping();
    TargetFollower* carrier = follower.get();
    if (carrier == nullptr) return;
    engine::Handle<FingerPointer> self(this);
    carrier->moveToTarget(carrier->findTarget(targetKey), moveTime, [self, newNotify = std::move(newNotify)] {
        FingerPointer* finger = self.get();
        if (finger == nullptr) return;
        // The follower has taken its target before it reports the arrival, which this call needs:
        // without a target it drops the callback.
        if (TargetFollower* f = finger->follower.get()) f->notifiyWhenTargetPressed(newNotify);
        finger->startTapping();
    });
}

void FingerPointer::startTapping() {
    startRoutine(tap());
}

void FingerPointer::stopTapping() {
    stopAllRoutines();
    // False shows the up picture and does not hide the finger, so it glides in that pose.
    showFinger(false);
}

void FingerPointer::goAway() {
    stopTapping();
    // This also ends a glide under way, which would otherwise arrive and start the tapping again.
    if (TargetFollower* carrier = follower.get()) carrier->untarget(true);
}

engine::Routine FingerPointer::tap() {
    bool isDown = true;
    showFinger(isDown);
    // Runs until stopAllRoutines ends it. With a downTime of 1 the finger is down from 0 to 1
    // second, up from 1 to 2, and so on.
    for (;;) {
        co_await engine::WaitSeconds{downTime};
        isDown = !isDown;
        showFinger(isDown);
    }
}

void FingerPointer::showFinger(bool isDown) {
    for (const auto& image : fingerUp)
        if (engine::Image* i = image.get()) i->setEnabled(!isDown);
    for (const auto& image : fingerDown)
        if (engine::Image* i = image.get()) i->setEnabled(isDown);
}
