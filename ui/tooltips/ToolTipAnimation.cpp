/*
 * Forwards play and reset requests for a layout's animator to one process-wide set of replaceable
 * hooks and logs any std::exception they throw. Both play calls run the completion themselves when
 * there is no animator or no hook, or when the hook throws, so a caller waiting for it can go on.
 * jumpToStart has no completion and then simply does nothing.
 */
#include "ui/tooltips/ToolTipAnimation.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace {
ToolTipAnimationHooks toolTipAnimationHooks;

void reportFailure(const char* what, const std::exception& e) {
    engine::Log::error(std::string("[ToolTipAnimation] ") + what + " failed: " + e.what());
}
} // namespace

ToolTipAnimationHooks& ToolTipAnimationHooks::current() {
    return toolTipAnimationHooks;
}

void ToolTipAnimation::playForward(engine::Component* animator, Completion completion) {
    const ToolTipAnimationHooks& d = ToolTipAnimationHooks::current();
    if (animator != nullptr && d.playForward) {
        try {
            // Passed without std::move, so the completion is still intact for the fallback call
            // below if the hook throws.
            d.playForward(animator, completion);
            // From here the completion is the hook's to call; falling through would run it a
            // second time.
            return;
        } catch (const std::exception& e) {
            reportFailure("playForward", e);
        }
    }
    if (completion) completion();
}

void ToolTipAnimation::playReverse(engine::Component* animator, Completion completion) {
    const ToolTipAnimationHooks& d = ToolTipAnimationHooks::current();
    if (animator != nullptr && d.playReverse) {
        try {
            d.playReverse(animator, completion);
            return;
        } catch (const std::exception& e) {
            reportFailure("playReverse", e);
        }
    }
    if (completion) completion();
}

void ToolTipAnimation::jumpToStart(engine::Component* animator) {
    const ToolTipAnimationHooks& d = ToolTipAnimationHooks::current();
    if (animator == nullptr || !d.jumpToStart) return;
    try {
        d.jumpToStart(animator);
    } catch (const std::exception& e) {
        reportFailure("jumpToStart", e);
    }
}
