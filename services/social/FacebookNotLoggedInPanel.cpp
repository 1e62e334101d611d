/*
 * Asks the player to log in to Facebook and moves on to the friends screen once that has happened.
 * updateDisplay is where the paths meet: it runs on moving in, on each login-details notification
 * while the panel observes, and after a log-in attempt, and it either opens FacebookPanel or picks
 * which prompt to show. The observer is added in panelWillMoveIn and removed in panelWillMoveOut,
 * so the two messages belong in pairs.
 */
#include "services/social/FacebookNotLoggedInPanel.h"

#include "engine/core/GameObject.h"
#include "foundation/bus/NotificationServer.h"
#include "fx/animation/SimpleAnimator.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/bus/ServiceMessages.h"
#include "services/social/FacebookErrorPanel.h"
#include "services/social/FacebookScreens.h"
#include "services/social/FacebookWrapper.h"
#include "state/segments/SegmentController.h"
#include "ui/menu/MenuController.h"

FacebookNotLoggedInPanel::FacebookNotLoggedInPanel() {
    handle("panelWillMoveIn", &FacebookNotLoggedInPanel::panelWillMoveIn);
    handle("panelDidMoveIn", &FacebookNotLoggedInPanel::panelDidMoveIn);
    handle("panelWillMoveOut", &FacebookNotLoggedInPanel::panelWillMoveOut);
}

void FacebookNotLoggedInPanel::panelWillMoveIn() {
    engine::Handle<FacebookNotLoggedInPanel> self(this);
    // The callback holds a handle instead of a bare pointer, so a notification that arrives after
    // the panel is destroyed does nothing.
    NotificationServer::instance().addObserver(this, kFacebookLoginDetailsHaveChanged, [self] {
        if (FacebookNotLoggedInPanel* panel = self.get()) panel->updateDisplay();
    });
    // A player who is already logged in is sent on to the friends screen from here, before the
    // prompt has finished moving in.
    updateDisplay();
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->moveToFront();
}

void FacebookNotLoggedInPanel::panelDidMoveIn() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goForward();
    if (SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance())
        analytics->logEventFacebookLoginView();
}

void FacebookNotLoggedInPanel::panelWillMoveOut() {
    NotificationServer::instance().removeObserver(this, kFacebookLoginDetailsHaveChanged);
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goReverse();
}

void FacebookNotLoggedInPanel::updateDisplay() {
    if (FacebookWrapper::isLoggedIn()) {
        MenuController::callUIWithReturn("FacebookPanel", {}, FacebookScreens::returnGroup());
        return;
    }
    // Exactly one of the two prompts is made active, depending on whether the player has ever
    // logged in.
    const bool before = SegmentController::isPlayerInSegment(PlayerSegment::hasEverLoggedIntoFacebook);
    if (engine::GameObject* again = notLoggedInStuff.get()) again->setActive(before);
    if (engine::GameObject* first = notLoggedInStuffFirstTime.get()) first->setActive(!before);
}

void FacebookNotLoggedInPanel::loginButtonWasPressed() {
    // One log-in at a time: a second tap while the first is out would ask twice.
    if (loggingIn_) return;
    // Set before the request goes out: if the callback ran within the call itself, setting the
    // flag afterwards would leave it true and block every later tap.
    loggingIn_ = true;
    engine::Handle<FacebookNotLoggedInPanel> self(this);
    FacebookWrapper::tryLoginWithCallback([self](bool loggedIn) {
        // The log-in may outlast the panel; in that case the handle gives null and the result is
        // dropped.
        FacebookNotLoggedInPanel* panel = self.get();
        if (panel == nullptr) return;
        panel->loggingIn_ = false;
        if (loggedIn) {
            FacebookWrapper::tryCheckFBScore();
            SegmentController::setPlayerInSegment(PlayerSegment::hasEverLoggedIntoFacebook);
            panel->updateDisplay();
            if (SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance())
                analytics->logEventFacebookLoginSuccess();
        } else {
            panel->showFail();
        }
    });
}

void FacebookNotLoggedInPanel::showFail() {
    // No completion is passed, so a tap on the popup only closes it. The prompt underneath stays
    // usable because loggingIn_ was already cleared.
    FacebookErrorPanel::showErrorPanel(nullptr);
    updateDisplay();
}
