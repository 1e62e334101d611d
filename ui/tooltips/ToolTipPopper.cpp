/*
 * Takes one bubble through its life. showTipAtAnchor places it, resets the layouts, plays the
 * chosen one in and starts a timer; the timer or a tap leads to hideTip, which plays the same
 * layout out. When that completes, the bubble goes back to the notifier and the caller's callback
 * runs. hideTimer_ and hiding_ keep the two ways of hiding from getting in each other's way.
 */
#include "ui/tooltips/ToolTipPopper.h"

#include "engine/core/ui/Text.h"
#include "ui/notifier/PopupNotifierController.h"
#include "ui/tooltips/DebugDraw.h"
#include "ui/tooltips/ToolTipAnimation.h"

#include <string>

namespace {
constexpr float kGizmoCrossSize = 100;
}

// Returns pointers to the popper's own handle fields, so a Layout must not outlive the popper.
// Comparing the animator pointers tells two layouts apart even when both handles are empty.
ToolTipPopper::Layout ToolTipPopper::layoutFor(ToolTipDirection direction) {
    switch (direction) {
    case ToolTipDirection::rightAndDown:
        return {&rightAndDownAnimator, &rightAndDownToolTipText};
    case ToolTipDirection::rightAndOut:
        return {&rightAndOutAnimator, &rightAndOutToolTipText};
    case ToolTipDirection::leftAndOut:
        return {&leftAndOutAnimator, &leftAndOutToolTipText};
    case ToolTipDirection::leftAndDown:
        return {&leftAndDownAnimator, &leftAndDownToolTipText};
    case ToolTipDirection::leftAndLeft:
        return {&leftAndLeftAnimator, &leftAndLeftToolTipText};
    case ToolTipDirection::floorBoostLeft:
        return {&floorBoostLeftAnimator, &floorBoostToolTipText};
    case ToolTipDirection::leftAndUp:
    default:
        return {&leftAndUpAnimator, &leftAndUpToolTipText};
    }
}

void ToolTipPopper::showTipAtAnchor(engine::GameObject* anchor, std::string_view tipContent,
                                    ToolTipDirection direction, float time, Callback callback) {
    // Set before the timer starts, since waitForHide reads the field and takes no argument.
    showTime = time;
    sourceAnchor = anchor;
    if (anchor != nullptr) {
        // Taking the anchor's place among its siblings moves the anchor one later, so it is drawn
        // over the bubble.
        gameObject()->setParent(anchor->parent(), false);
        transform()->setPosition(anchor->transform()->position());
        gameObject()->setSiblingIndex(anchor->siblingIndex());
    }
    // Has to run before the new timer starts, because it stops all routines of this bubble; a
    // timer left from an earlier tip would otherwise hide the new one too soon.
    clearTip();
    const Layout layout = layoutFor(direction);
    animatorInUse = *layout.animator;
    showOnlyLayout(layout);
    if (engine::Text* text = layout.text->get()) text->setText(std::string(tipContent));
    ToolTipAnimation::playForward(animatorInUse.get(), nullptr);
    // A callback still waiting from an earlier tip is replaced here without being called.
    completeCallback = std::move(callback);
    hideTimer_ = startRoutine(waitForHide());
}

// The layouts not in use stay out of sight whatever their animators' start poses show.
void ToolTipPopper::showOnlyLayout(const Layout& shown) {
    for (auto direction :
         {ToolTipDirection::leftAndUp, ToolTipDirection::rightAndDown, ToolTipDirection::rightAndOut,
          ToolTipDirection::leftAndOut, ToolTipDirection::leftAndDown, ToolTipDirection::leftAndLeft,
          ToolTipDirection::floorBoostLeft}) {
        const Layout layout = layoutFor(direction);
        engine::Component* part = layout.animator->get();
        if (part == nullptr) part = layout.text->get();
        // The popper's own object is skipped, as switching it off for an unused layout would take
        // the whole bubble out of sight.
        if (part == nullptr || part->gameObject() == gameObject()) continue;
        part->gameObject()->setActive(layout.animator == shown.animator);
    }
}

// Returns the bubble to rest. If it was playing out, jumpToStart drops the pending completion, so
// the bubble is not handed back and can be shown again.
void ToolTipPopper::clearTip() {
    stopAllRoutines();
    hideTimer_ = {};
    hiding_ = false;
    for (auto* animator :
         {&leftAndUpAnimator, &rightAndDownAnimator, &rightAndOutAnimator, &leftAndDownAnimator,
          &leftAndOutAnimator, &leftAndLeftAnimator, &floorBoostLeftAnimator})
        ToolTipAnimation::jumpToStart(animator->get());
}

engine::Routine ToolTipPopper::waitForHide() {
    co_await engine::WaitSeconds{showTime};
    // This routine is about to end by itself, so the handle is cleared first and a later tap does
    // not try to stop it. No member is touched after hideTip, which may already have given the
    // bubble up.
    hideTimer_ = {};
    hideTip();
}

void ToolTipPopper::hideTip() {
    if (hiding_) return; // already playing out: a second start would snap it back in
    hiding_ = true;
    // The play-out can outlast the bubble, so the completion goes through a handle and does
    // nothing once the popper is gone.
    engine::Handle<ToolTipPopper> self(this);
    ToolTipAnimation::playReverse(animatorInUse.get(), [self] {
        if (ToolTipPopper* popper = self.get()) popper->hideDidComplete();
    });
}

void ToolTipPopper::hideDidComplete() {
    // The callback moves to a local because returning the bubble leads to its destruction; after
    // that call no member may be used. It runs last, so it finds the tip already returned.
    Callback callback = std::move(completeCallback);
    completeCallback = nullptr;
    PopupNotifierController::returnToolTipToBox(this);
    if (callback) callback();
}

void ToolTipPopper::tooltipWasPressed() {
    if (!dismissable) return;
    // Without stopping the timer, it would still fire during the play-out. A tap after the timer
    // has run out goes straight to hideTip, which ignores it while hiding.
    if (hideTimer_) {
        stopRoutine(hideTimer_);
        hideTimer_ = {};
    }
    hideTip();
}

void ToolTipPopper::onDrawGizmos() {
    DebugDraw::drawCross(transform()->position(), kGizmoCrossSize);
}
