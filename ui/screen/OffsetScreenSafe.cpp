/*
 * Undoes the root's shrink and places a rectangle's edges half an inset outside the safe area,
 * once, in start. Without a screen-safe controller the shrink counts as 1 and both steps are
 * skipped.
 */
#include "ui/screen/OffsetScreenSafe.h"

#include "engine/core/ui/RectTransform.h"
#include "ui/screen/AdjustForScreenSafe.h"
#include "ui/screen/ScreenFacts.h"
#include "ui/screen/ScreenSafeController.h"

void OffsetScreenSafe::start() {
    myRect = dynamic_cast<engine::RectTransform*>(transform());
    ScreenSafeController* controller = ScreenSafeController::current();
    // shrinkScale decides the value on demand, so it does not matter which component starts first.
    screenPercentage = controller != nullptr ? controller->shrinkScale() : 1.0f;
    if (screenPercentage != 1.0f) {
        scale = AdjustForScreenSafe::compensatingScale(screenPercentage);
        transform()->setLocalScale({scale, scale, 1});
    }
    if (controller != nullptr && screenfacts::hasNotch()) controller->SetiPhoneXSafeArea(myRect.get(), true);
}
