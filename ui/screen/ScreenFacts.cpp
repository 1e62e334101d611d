/*
 * Turns the engine's screen size and safe area into the aspect and edge insets the fitting
 * components work with.
 */
#include "ui/screen/ScreenFacts.h"

#include "engine/core/render/Screen.h"
#include "state/device/DeviceInfo.h"

#include <algorithm>

namespace screenfacts {

float aspect() {
    // Converted before dividing, so 1080 by 1920 gives 0.5625 and not a whole-number 0.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

SafeScreenInsets safeInsets() {
    const engine::Rect safe = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    SafeScreenInsets insets;
    insets.left = std::max(0.0f, safe.xMin());
    insets.bottom = std::max(0.0f, safe.yMin());
    insets.right = std::max(0.0f, w - safe.xMax());
    // The safe area counts from the bottom left, so the top inset is what remains above it: height
    // 2400 with yMax 2300 gives 100.
    insets.top = std::max(0.0f, h - safe.yMax());
    return insets;
}

bool hasNotch() {
    return DeviceInfo::isIPhoneX();
}

} // namespace screenfacts
