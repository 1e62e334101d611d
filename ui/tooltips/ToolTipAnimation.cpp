#include "ui/tooltips/ToolTipAnimation.h"

#include "engine/core/Log.h"
#include "foundation/hooks/Hook.h"

#include <exception>
#include <string>
#include <utility>

namespace {
ToolTipAnimation::Driver driver;
const HookProbe driverHook{"ToolTipAnimation.install", [] { return static_cast<bool>(driver.playForward); }};

ToolTipAnimation::Driver& installed() {
    return driver;
}

void reportFailure(const char* what, const std::exception& e) {
    engine::Log::error(std::string("[ToolTipAnimation] ") + what + " failed: " + e.what());
}
} // namespace

void ToolTipAnimation::install(Driver driver) {
    installed() = std::move(driver);
}

void ToolTipAnimation::reset() {
    installed() = Driver{};
}

void ToolTipAnimation::playForward(engine::Component* animator, Completion completion) {
    const Driver& d = installed();
    if (animator != nullptr && d.playForward) {
        try {
            d.playForward(animator, completion);
            return;
        } catch (const std::exception& e) {
            reportFailure("playForward", e);
        }
    }
    if (completion) completion();
}

void ToolTipAnimation::playReverse(engine::Component* animator, Completion completion) {
    const Driver& d = installed();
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
    const Driver& d = installed();
    if (animator == nullptr || !d.jumpToStart) return;
    try {
        d.jumpToStart(animator);
    } catch (const std::exception& e) {
        reportFailure("jumpToStart", e);
    }
}
