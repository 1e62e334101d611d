/*
 * Lets a rectangle inside the shrunken, inset root cover the whole screen again. start reads the
 * root's shrink, applies the opposite scale and then, on a notched phone, moves the edges by the
 * safe-area insets. That order matters, because the inset step divides by the scale the rectangle
 * has at that moment. SetRect adds to the present offsets, so each further call moves the edges
 * again.
 */
#include "ui/screen/AdjustForScreenSafe.h"

#include "engine/core/ui/RectTransform.h"
#include "ui/menu/MenuController.h"
#include "ui/screen/ScreenFacts.h"
#include "ui/screen/ScreenSafeController.h"

#include <cmath>

namespace {

// A zero scale (or divisor) would send the edges to infinity; such an edge is left alone.
float amount(float inset, float divisor) {
    if (divisor == 0.0f || !std::isfinite(divisor)) return 0;
    return inset / divisor;
}

float menuVerticalScaleFactor() {
    MenuController* menu = MenuController::instance();
    const float f = menu != nullptr ? menu->verticalScaleFactor() : 1.0f;
    // A missing menu, or a factor that is zero, negative or not finite, counts as 1, so the
    // divisions below stay usable.
    return f > 0.0f && std::isfinite(f) ? f : 1.0f;
}

} // namespace

float AdjustForScreenSafe::compensatingScale(float screenPercentage) {
    if (screenPercentage == 1.0f || screenPercentage <= 0.0f || !std::isfinite(screenPercentage)) return 1;
    // For a shrink of 0.95 this gives about 1.0626; multiplied by the root's 0.95 that is about
    // 1.0095, so the child overfills by just under one percent.
    return 1.0f / screenPercentage + 0.01f;
}

void AdjustForScreenSafe::start() {
    myRect = dynamic_cast<engine::RectTransform*>(transform());
    screenPercentage = ScreenSafeController::currentScale();
    if (screenPercentage != 1.0f) {
        scale = compensatingScale(screenPercentage);
        transform()->setLocalScale({scale, scale, 1});
    }
    if (screenfacts::hasNotch()) SetiPhoneXSafeArea(myRect.get(), adhereToScreenSpace);
}

void AdjustForScreenSafe::SetiPhoneXSafeArea(engine::RectTransform* theRect, bool invert) {
    if (theRect == nullptr) return;
    // The sign travels in the divisor. With a top inset of 88, both scales at 1 and invert set,
    // the amount is 88 / -2 = -44, and SetRect subtracts it, moving the top edge 44 outward.
    const float d = invert ? -1.0f : 1.0f;
    const float f = menuVerticalScaleFactor();
    const float sx = theRect->localScale().x;
    const float sy = theRect->localScale().y;
    const SafeScreenInsets insets = screenfacts::safeInsets();
    SetRect(theRect, amount(insets.left, 2 * d * sx), amount(insets.top, 2 * d * f * sy),
            amount(insets.right, 2 * d * sx), amount(insets.bottom, 2 * d * f * sy));
}

void AdjustForScreenSafe::SetRect(engine::RectTransform* theRect, float left, float top, float right,
                                  float bottom) {
    if (theRect == nullptr) return;
    const engine::Vector2 lo = theRect->offsetMin();
    const engine::Vector2 hi = theRect->offsetMax();
    theRect->setOffsetMin({lo.x + left, lo.y + bottom});
    theRect->setOffsetMax({hi.x - right, hi.y - top});
}
