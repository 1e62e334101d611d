/*
 * Fills the friends screen from the data in FacebookWrapper and PlaytimeOverseer. updateDisplay
 * redraws everything once the panel has moved in and again on each login-details notification
 * until it moves out. Its updateScores step matches score i to frame i in allFrames, reusing the
 * frames already there and adding more through loadNextFrame. Frames that are not needed are
 * hidden and not destroyed, so the list only grows.
 */
#include "services/social/FacebookPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "services/bus/ServiceMessages.h"
#include "services/social/FacebookFriendReward.h"
#include "services/social/FacebookScore.h"
#include "services/social/FacebookScoreFrame.h"
#include "services/social/FacebookScreens.h"
#include "services/social/FacebookWrapper.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

FacebookPanel::FacebookPanel() {
    handle("panelWillMoveIn", &FacebookPanel::panelWillMoveIn);
    handle("panelDidMoveIn", &FacebookPanel::panelDidMoveIn);
    handle("panelWillMoveOut", &FacebookPanel::panelWillMoveOut);
}

void FacebookPanel::panelWillMoveIn() {
    engine::Handle<FacebookPanel> self(this);
    NotificationServer::instance().addObserver(this, kFacebookLoginDetailsHaveChanged, [self] {
        if (FacebookPanel* panel = self.get()) panel->updateDisplay();
    });
    // The first frame is hidden only while no row has been built. After that it is itself row 0 in
    // allFrames, and updateScores decides whether it shows.
    if (FacebookScoreFrame* first = firstFrame.get(); first != nullptr && allFrames.empty())
        first->gameObject()->setActive(false);
}

void FacebookPanel::panelDidMoveIn() {
    updateDisplay();
}

void FacebookPanel::panelWillMoveOut() {
    // Scrolls the list back to its start for the next showing; only y is reset and x is kept.
    if (engine::RectTransform* content = scrollContainer.get())
        content->setAnchoredPosition({content->anchoredPosition().x, 0});
    NotificationServer::instance().removeObserver(this, kFacebookLoginDetailsHaveChanged);
}

void FacebookPanel::updateDisplay() {
    TDebug::Log("UPDATE FACBEOOK");
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (engine::Text* best = highScoreLabel.get())
        best->setText(std::to_string(overseer != nullptr ? overseer->maxWildsLevel() : 0));
    const FacebookWrapper* wrapper = FacebookWrapper::instanceIfPresent();
    if (engine::Text* ratio = friendCountRatio.get())
        ratio->setText(std::to_string(wrapper != nullptr ? wrapper->friendCount : 0) + "/10");
    updateScores();
    for (const auto& handle : rewardButtons)
        if (FacebookFriendReward* reward = handle.get()) reward->updateDisplay();
}

void FacebookPanel::updateScores() {
    FacebookWrapper* wrapper = FacebookWrapper::instanceIfPresent();
    engine::Text* loading = loadingLabel.get();
    auto say = [loading](const std::string& text) {
        if (loading != nullptr) loading->setText(text);
    };
    // While scores are loading only the label changes, so rows from an earlier draw stay visible
    // until the new ones arrive.
    if (wrapper == nullptr || wrapper->loadingScores) {
        say(LocalizationController::stringForKey("menu_facebook_loading_scores"));
        return;
    }
    if (wrapper->scoresCount() == 0) {
        say(LocalizationController::stringForKey("menu_facebook_no_scores"));
        for (const auto& handle : allFrames)
            if (FacebookScoreFrame* frame = handle.get()) frame->gameObject()->setActive(false);
        return;
    }
    say("");
    // Sorting has to come before the loop, because the index of a score decides which frame, and
    // so which place on the screen, it gets.
    wrapper->sortScores();
    const int rows = wrapper->scoresCount();
    for (int i = 0; i < rows; ++i) {
        std::shared_ptr<FacebookScore> row = wrapper->scoreAtIndex(i);
        if (!row) {
            TDebug::Log("WTF? null score at index: " + std::to_string(i));
            continue;
        }
        // The list size is read afresh on each pass, as loadNextFrame adds to it. With 3 frames
        // and 5 scores, rows 0 to 2 reuse frames and rows 3 and 4 each add one.
        if (i < static_cast<int>(allFrames.size())) {
            if (FacebookScoreFrame* frame = allFrames[static_cast<size_t>(i)].get()) {
                frame->setScore(row);
                frame->gameObject()->setActive(true);
            }
        } else {
            loadNextFrame(row);
        }
    }
    // Hides frames left over from a longer list: with 5 frames and 2 scores, frames 2 to 4 are
    // switched off and kept for later.
    for (size_t i = static_cast<size_t>(rows); i < allFrames.size(); ++i)
        if (FacebookScoreFrame* frame = allFrames[i].get()) frame->gameObject()->setActive(false);
}

// The first row uses the frame placed in the panel; later rows are copies of it under the same
// parent. By then that frame already shows a score, so setScore must overwrite whatever the copy
// brought along. Without a first frame no rows are made.
void FacebookPanel::loadNextFrame(const std::shared_ptr<FacebookScore>& row) {
    FacebookScoreFrame* first = firstFrame.get();
    if (first == nullptr) return;
    FacebookScoreFrame* frame = first;
    if (!allFrames.empty()) {
        engine::GameObject* copy =
            engine::Templates::instantiateCopy(first->gameObject(), first->gameObject()->parent());
        frame = copy != nullptr ? copy->getComponent<FacebookScoreFrame>() : nullptr;
        // A copy without the frame component is not added, so the entries added to allFrames start
        // out valid.
        if (frame == nullptr) return;
    }
    frame->gameObject()->setActive(true);
    frame->setScore(row);
    allFrames.emplace_back(frame);
}

int FacebookPanel::framesShown() const {
    int shown = 0;
    // Counts the active frames and not the list size, since hidden frames stay in the list.
    // Handles whose frame has gone are passed over.
    for (const auto& handle : allFrames)
        if (const FacebookScoreFrame* frame = handle.get();
            frame != nullptr && frame->gameObject()->activeSelf())
            ++shown;
    return shown;
}

void FacebookPanel::inviteFriendsWasPressed() {
    FacebookWrapper::sendAppInvite();
}

void FacebookPanel::logoutButtonWasPressed() {
    // The return group is read before this panel is hidden and is passed on to the log-in prompt,
    // so that the prompt returns to the place this screen would have.
    const std::string returnUI = FacebookScreens::returnGroup();
    MenuController::hideUI("FacebookPanel");
    FacebookWrapper::logout();
    MenuController::callUIWithReturn("FacebookNotLoggedInPanel", {}, returnUI);
}
