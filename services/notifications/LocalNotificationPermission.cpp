/*
 * Runs the panel that asks about reminders: panel messages move it in and out, and the three
 * buttons each end in answered, which leaves the panel and logs the response. hasAnswered is
 * cleared whenever the panel moves in, so each showing accepts one answer.
 */
#include "services/notifications/LocalNotificationPermission.h"

#include "foundation/timing/AnimationHelper.h"
#include "fx/animation/SimpleAnimator.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/notifications/LocalNotificationController.h"
#include "ui/close/CloseButton.h"

LocalNotificationPermission::LocalNotificationPermission() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

void LocalNotificationPermission::panelWillMoveIn() {
    hasAnswered = false;
    if (SimpleAnimator* animator = mover.get()) animator->moveToFront();
    CloseButton::show(false);
}

void LocalNotificationPermission::panelDidMoveIn() {
    if (SimpleAnimator* animator = mover.get()) animator->goForward();
    CloseButton::show(false);
    // Hides the close button once more after 0.3 seconds, in case something else has shown it
    // since the panel arrived.
    AnimationHelper::playAfterDelay(this, closeButtonRecheckDelay, [] { CloseButton::show(false); });
    if (auto* analytics = SnorvyQuestAnalyticsController::instance())
        analytics->logEventNotificationPermissionView();
}

void LocalNotificationPermission::panelWillMoveOut() {
    if (SimpleAnimator* animator = mover.get()) animator->goReverse();
}

void LocalNotificationPermission::yesButtonWasPressed() {
    if (hasAnswered) return;
    if (auto* controller = LocalNotificationController::instance())
        controller->notificationPermissionWasGiven();
    answered("yes");
}

void LocalNotificationPermission::noButtonWasPressed() {
    if (hasAnswered) return;
    if (auto* controller = LocalNotificationController::instance()) controller->userDeclined();
    answered("no");
}

// Tells the controller nothing, so both its flags stay false and the question can return after the
// waiting time.
void LocalNotificationPermission::maybeButtonWasPressed() {
    if (hasAnswered) return;
    answered("maybe");
}

void LocalNotificationPermission::answered(std::string_view response) {
    // Set before leaving, so that further presses while the panel moves out are ignored and can't
    // overwrite the first answer.
    hasAnswered = true;
    if (auto* controller = LocalNotificationController::instance()) controller->returnFromPermission();
    if (auto* analytics = SnorvyQuestAnalyticsController::instance())
        analytics->logEventNotificationPermissionResponse(response);
}
