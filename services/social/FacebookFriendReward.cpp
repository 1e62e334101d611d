/*
 * Draws a friend reward button as collected, locked or open, and pays the reward on a press.
 * Neither the collected state nor the number of friends is kept here: redraws and presses read the
 * saved player flag under rewardID and the count in FacebookWrapper afresh. A successful press
 * sets the counter, runs awardItems to pay it down, and then calls recordItemsWereRewarded to save
 * the flag and announce the change. The log-in variant reuses these steps but leaves the friend
 * count out.
 */
#include "services/social/FacebookFriendReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "fx/motion/Pulsate.h"
#include "progression/awards/AwardPanels.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/social/FacebookWrapper.h"
#include "state/store/GameStateController.h"
#include "ui/localisation/LocalizationController.h"

namespace {

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

} // namespace

bool FacebookFriendReward::collected() const {
    return GameStateController::playerBoolForKey(rewardID, false);
}

// Without a wrapper this is 0, so a reward that asks for at least one friend stays locked.
int FacebookFriendReward::friendsPlaying() {
    const FacebookWrapper* wrapper = FacebookWrapper::instanceIfPresent();
    return wrapper != nullptr ? wrapper->friendCount : 0;
}

void FacebookFriendReward::showCaption() {
    engine::Text* caption = friendCountLabel.get();
    if (caption == nullptr) return;
    // friendCount is the number the reward asks for, not the number the player has. Zero or less
    // shows the log-in text, 1 has a text of its own, and 3 puts "3" in place of the first "<1>".
    if (friendCount <= 0) {
        caption->setText(LocalizationController::stringForKey("facebook_reward_login"));
        return;
    }
    if (friendCount == 1) {
        caption->setText(LocalizationController::stringForKey("facebook_reward_one_friend"));
        return;
    }
    std::string text = LocalizationController::stringForKey("facebook_reward_friends");
    if (const size_t at = text.find("<1>"); at != std::string::npos)
        text.replace(at, 3, std::to_string(friendCount));
    caption->setText(text);
}

void FacebookFriendReward::showCollected() {
    setShown(tickIcon, true);
    setShown(lockIcon, false);
    setShown(rewardIcon, false);
    // A collected reward stays on the screen, greyed, under its tick.
    if (engine::Image* background = buttonBackground.get())
        background->material = engine::Material::greyedMaterial();
    if (Pulsate* pulse = pulser.get()) pulse->stopAnimation();
}

void FacebookFriendReward::showOpen(bool locked) {
    // Clears the grey material that showCollected may have set, since the same button can be drawn
    // in either state.
    if (engine::Image* background = buttonBackground.get()) background->material = nullptr;
    setShown(rewardIcon, true);
    setShown(tickIcon, false);
    setShown(lockIcon, locked);
    Pulsate* pulse = pulser.get();
    if (pulse == nullptr) return;
    if (locked) {
        pulse->stopAnimation();
        pulse->resetBaseScale();
    } else {
        pulse->setEnabled(true);
        pulse->startAnimation();
    }
}

void FacebookFriendReward::updateDisplay() {
    showCaption();
    // The collected flag is tested first, so a collected reward keeps its tick even if the friend
    // count later falls. Otherwise, with friendCount 3, two friends playing leave it locked (2 <
    // 3) and three open it.
    if (collected())
        showCollected();
    else
        showOpen(friendsPlaying() < friendCount);
}

void FacebookFriendReward::buttonWasPressed() {
    // The press tests the state again and does not rely on what was last drawn; the collected test
    // is also what stops a second payment.
    if (collected() || friendsPlaying() < friendCount) return;
    rewardsLeftToCollect = rewardCount;
    awardItems();
    recordItemsWereRewarded();
}

void FacebookFriendReward::awardItems() {
    SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance();
    // Potions are granted one at a time so that each gets its own random kind and its own
    // analytics event. A rewardCount of 3 makes three passes and leaves the counter at 0.
    while (rewardsLeftToCollect > 0) {
        const SpecialAbilityType kind = AwardPanelSpecialAbility::getRandomSpecialAbility();
        AwardPanelSpecialAbility::awardSpecialAbility(kind, 1, nullptr);
        --rewardsLeftToCollect;
        if (analytics != nullptr) analytics->logEventSpecialAbilityAcquired(1, kind, acquisitionSource);
    }
}

void FacebookFriendReward::recordItemsWereRewarded() {
    // The flag is saved before the update is announced, so a redraw that follows from it already
    // finds the reward collected.
    GameStateController::setPlayerBoolForKey(rewardID, true);
    FacebookWrapper::notifyUpdate();
    if (SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance())
        analytics->logEventFacebookRewardCollected(rewardID);
}

// The choice is between collected and open only; no number of friends can lock this reward.
void FacebookFriendRewardLogin::updateDisplay() {
    showCaption();
    if (collected())
        showCollected();
    else
        showOpen(false);
    setShown(lockIcon, false);
}

void FacebookFriendRewardLogin::buttonWasPressed() {
    if (collected()) return;
    rewardsLeftToCollect = rewardCount;
    awardItems();
    recordItemsWereRewarded();
}
