/*
 * Shrinks the menu's root on television boxes and insets it on notched phones. The shrink is
 * settled once, by whichever comes first: this component's start or another component asking
 * through shrinkScale or currentScale. SetiPhoneXSafeArea also serves other rectangles, such as
 * OffsetScreenSafe's.
 */
#include "ui/screen/ScreenSafeController.h"

#include "engine/core/ui/RectTransform.h"
#include "state/device/DeviceInfo.h"
#include "ui/menu/MenuController.h"
#include "ui/screen/ScreenFacts.h"

void ScreenSafeController::decideScale() {
    if (scaleDecided_) return;
    // From here on the answer is fixed: changing the two percentages later has no effect. On other
    // devices scale keeps the value it already had.
    scaleDecided_ = true;
    if (DeviceInfo::isAndroidTV()) scale = GoogleTVShrinkPercentage;
    // Asked second so that a box reporting both takes the Fire TV value.
    if (DeviceInfo::isFireTV()) scale = AmazonTVShrinkPercentage;
}

float ScreenSafeController::shrinkScale() {
    decideScale();
    return scale;
}

void ScreenSafeController::start() {
    myRect = dynamic_cast<engine::RectTransform*>(transform());
    decideScale();
    if (scale != 1.0f) transform()->setLocalScale({scale, scale, 1});
    if (screenfacts::hasNotch()) SetiPhoneXSafeArea(myRect.get(), false);
}

void ScreenSafeController::SetiPhoneXSafeArea(engine::RectTransform* theRect, bool invert) {
    invertMultiplier = invert ? -1 : 1;
    const SafeScreenInsets insets = screenfacts::safeInsets();
    // A top inset of 100 becomes 50, which SetRect turns into a top offset of -50, inward;
    // inverted it becomes +50, outward.
    const float m = 0.5f * static_cast<float>(invertMultiplier);
    SetRect(theRect, insets.left * m, insets.top * m, insets.right * m, insets.bottom * m);
}

void ScreenSafeController::SetRect(engine::RectTransform* theRect, float left, float top, float right,
                                   float bottom) {
    if (theRect == nullptr) return;
    // These offsets overwrite the old ones, so repeating the call gives the same result, unlike
    // AdjustForScreenSafe::SetRect, which adds.
    theRect->setOffsetMin({left, bottom});
    theRect->setOffsetMax({-right, -top});
}

ScreenSafeController* ScreenSafeController::current() {
    MenuController* menu = MenuController::instance();
    if (menu == nullptr) return nullptr;
    // An object of another type is treated like an absent one, and currentScale then answers 1.
    return dynamic_cast<ScreenSafeController*>(menu->screenSafeController.get());
}

float ScreenSafeController::currentScale() {
    ScreenSafeController* controller = current();
    return controller != nullptr ? controller->shrinkScale() : 1.0f;
}
