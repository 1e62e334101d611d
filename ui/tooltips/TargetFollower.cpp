/*
 * Moves the pointer between its parking space and the anchors of the scene. A glide runs with no
 * target set; on arrival target takes the anchor, and from then on update keeps the pointer on it.
 * A button press travels from the anchor's action through targetPressed to targetPressedCallback.
 * Every change of target goes through untarget first, which ends a running glide, clears the old
 * anchor's action and parks.
 */
#include "ui/tooltips/TargetFollower.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "foundation/timing/AnimationHelper.h"

#include <cctype>

namespace {
bool sameID(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative char values, which bytes above
    // 127 can be. "Shop" and "SHOP" match.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

engine::AnimationCurve glideCurve() {
    // The shared curve is used when the helper exists; otherwise an equivalent is built that runs
    // from 0 at time 0 to 1 at time 1.
    if (AnimationHelper* helper = AnimationHelper::instanceIfPresent())
        return helper->curveWithType(AnimationCurveType::easeInEaseOut);
    return engine::AnimationCurve::easeInOut(0, 0, 1, 1);
}
} // namespace

TargetAnchor* TargetFollower::anchorWithID(std::string_view targetID) {
    // The first match wins when several active anchors share an id. Inactive ones are passed over,
    // so enableTargetButton cannot reach them.
    for (TargetAnchor* anchor : engine::findObjectsOfType<TargetAnchor>())
        if (anchor->isActiveAndEnabled() && sameID(anchor->anchorID, targetID)) return anchor;
    return nullptr;
}

void TargetFollower::enableTargetButton(std::string_view targetID, bool enabled) {
    if (TargetAnchor* anchor = anchorWithID(targetID)) anchor->enableButtonInteraction(enabled);
}

engine::Button* TargetFollower::targetButtonWithID(std::string_view targetID) {
    TargetAnchor* anchor = anchorWithID(targetID);
    // Looks on the anchor's own object and not at its myButton, which targetedButton tries first.
    return anchor ? anchor->getComponent<engine::Button>() : nullptr;
}

bool TargetFollower::targetIsAvailable(std::string_view targetID) {
    return anchorWithID(targetID) != nullptr;
}

TargetAnchor* TargetFollower::findTarget(std::string_view targetID) const {
    return anchorWithID(targetID);
}

void TargetFollower::findAndTarget(std::string_view targetID) {
    // Comes before the search, so an unknown id leaves the pointer parked with no target.
    untarget(true);
    if (TargetAnchor* anchor = findTarget(targetID)) target(anchor);
}

void TargetFollower::untarget(bool /*doPark*/) {
    if (gliding_) {
        // A glide under way would otherwise still arrive and take its anchor.
        gliding_ = false;
        stopRoutine(glide_);
        glide_ = {};
    }
    if (TargetAnchor* anchor = myTarget.get()) anchor->actionCallback = nullptr;
    myTarget.reset();
    park();
}

void TargetFollower::target(TargetAnchor* newTarget) {
    // Must come before myTarget is set, because it would clear the new target again. For a null
    // anchor this is all that happens.
    untarget(true);
    myTarget = newTarget;
    if (newTarget == nullptr) return;
    engine::Handle<TargetFollower> self(this);
    newTarget->listenForButtonTap([self] {
        if (TargetFollower* follower = self.get()) follower->targetPressed();
    });
    follow(); // at once, not a frame later from the parking space
}

void TargetFollower::moveToTarget(TargetAnchor* newTarget, float time, Callback arrived) {
    // Read before untarget, which moves the pointer to the parking space; the position is put back
    // below so that the glide starts where the pointer was.
    const engine::Vector3 start = transform()->position();
    untarget(true);
    if (newTarget == nullptr) return;
    // Fixed for the whole glide. If the anchor moves meanwhile, the pointer catches up when target
    // calls follow on arrival.
    const engine::Vector3 end = newTarget->targetPosition();
    engine::Handle<TargetFollower> self(this);
    engine::Handle<TargetAnchor> anchor(newTarget);
    transform()->setPosition(start);
    // Set before lerpMe, since a glide of no time runs its arrival callback, which clears the
    // flag, before lerpMe returns.
    gliding_ = true;
    engine::RoutineHandle glide = AnimationHelper::lerpMe(
        this, time, glideCurve(),
        [self, start, end](float t) {
            if (TargetFollower* follower = self.get())
                follower->transform()->setPosition(AnimationHelper::lerpNoClamp(start, end, t));
        },
        [self, anchor, arrived] {
            TargetFollower* follower = self.get();
            if (follower == nullptr) return;
            // Cleared before target is called, whose untarget would otherwise try to stop the very
            // glide that is now finishing.
            follower->gliding_ = false;
            follower->glide_ = {};
            TargetAnchor* reached = anchor.get();
            // The anchor may be destroyed during the glide; the pointer then parks and arrived is
            // not called.
            if (reached == nullptr) {
                follower->park();
                return;
            }
            // The target is taken before arrived runs, so that callback can use
            // notifiyWhenTargetPressed at once.
            follower->target(reached);
            if (arrived) arrived();
        });
    if (gliding_) glide_ = glide; // a glide of no time has already arrived
}

void TargetFollower::notifiyWhenTargetPressed(Callback callback) {
    TargetAnchor* anchor = myTarget.get();
    // Without a target the new callback is dropped and the one set before stays.
    if (anchor == nullptr) return;
    targetPressedCallback = std::move(callback);
    engine::Handle<TargetFollower> self(this);
    // This replaces the action that target gave the anchor, so a press is still reported once.
    anchor->listenForButtonTap([self] {
        if (TargetFollower* follower = self.get()) follower->targetPressed();
    });
}

void TargetFollower::targetPressed() {
    // Runs a copy, because the callback may set a new targetPressedCallback while it is running.
    if (Callback callback = targetPressedCallback) callback();
}

engine::Button* TargetFollower::targetedButton() const {
    TargetAnchor* anchor = myTarget.get();
    if (anchor == nullptr) return nullptr;
    if (engine::Button* button = anchor->myButton.get()) return button;
    return anchor->getComponent<engine::Button>();
}

void TargetFollower::park() {
    transform()->setPosition(parkingSpace);
}

void TargetFollower::follow() {
    // During a glide myTarget is empty, so the update of a frame does not disturb the glide's
    // position.
    if (TargetAnchor* anchor = myTarget.get()) transform()->setPosition(anchor->targetPosition());
}

void TargetFollower::update() {
    follow();
}
