/*
 * Fills one row of the achievements list from its tracker and handles the collect button.
 * setAchievement writes the texts that stay fixed for a level, then updateDisplay refreshes the
 * medal, count and bar and ends in updateButton. The row holds its tracker and widgets by handle
 * and checks each before use, so a row with some widgets unset still works.
 */
#include "progression/achievements/AchievementFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/achievements/AchievementReward.h"
#include "ui/text/LocalizedUIDynamicText.h"

#include <algorithm>

namespace {
// A warm gold wash over the card, so a reward waiting stands out in the list.
constexpr engine::Color waitingTint{1.0f, 0.93f, 0.66f, 1.0f};
} // namespace

// A null tracker empties the handle but leaves the texts and pictures last shown; later refreshes
// then return early.
void AchievementFrame::setAchievement(AchievementHandler* tracker) {
    myAchievement = tracker;
    if (tracker == nullptr) return;
    if (engine::Text* t = title.get()) t->setText(tracker->localizedTitle());
    if (engine::Text* t = description.get()) t->setText(tracker->localizedFlavor(false));
    if (engine::Text* t = levelLabel.get()) t->setText(tracker->localizedLevel());
    processAward(tracker->reward());
    updateDisplay();
}

// For "c:100" the colon is at 1: "100" goes to the count and "c" picks the icon. A reward without
// a colon changes nothing, and an unknown kind changes the number but keeps the icon.
void AchievementFrame::processAward(std::string_view reward) {
    const size_t colon = reward.find(':');
    if (colon == std::string_view::npos) return;
    if (engine::Text* count = rewardCount.get()) count->setText(std::string(reward.substr(colon + 1)));
    SpecialAbilityType potion = SpecialAbilityType::Strength;
    const AchievementReward::Kind kind = AchievementReward::kindOf(reward.substr(0, colon), potion);
    engine::Image* icon = rewardIcon.get();
    if (icon == nullptr || kind == AchievementReward::Kind::None) return;
    if (kind == AchievementReward::Kind::Coins) {
        icon->picture = coinRewardSVG;
        return;
    }
    if (const auto index = potionIndex(potion)) icon->picture = potionRewardSVGs[*index];
}

void AchievementFrame::updateDisplay() {
    AchievementHandler* tracker = myAchievement.get();
    if (tracker == nullptr) return;
    if (engine::Image* icon = achievementIcon.get()) {
        AchievementController* controller = AchievementController::instanceIfPresent();
        std::shared_ptr<engine::Picture> medal =
            controller && tracker->info ? controller->getAchievementIcon(tracker->info->iconName) : nullptr;
        // The locked picture shows only while the goal is open and such a picture is set.
        // Otherwise the medal is used, which may be null, and the image is then switched off.
        icon->picture = tracker->isComplete() || !lockedIconSVG ? medal : lockedIconSVG;
        icon->setEnabled(icon->picture != nullptr);
    }
    if (engine::Text* count = countLabel.get()) count->setText(groupedNumber(tracker->count()));
    if (LocalizedUIDynamicText* ofTotal = ofTotalLabel.get())
        ofTotal->updateReplacements(groupedNumber(tracker->goalCount()), std::string(), std::string());
    if (engine::RectTransform* fill = progressFill.get()) {
        // 25 percent becomes a share of 0.25. A completed tracker gets a full bar whatever its
        // percentage says, because a later recount can lower that.
        const float share =
            tracker->isComplete() ? 1.0f : std::clamp(tracker->progress() / 100.0f, 0.0f, 1.0f);
        // Only the right edge moves; the vertical anchor keeps its value. At a share of 0 the fill
        // is hidden altogether.
        fill->setAnchorMax({share, fill->anchorMax().y});
        fill->gameObject()->setActive(share > 0.0f);
    }
    updateButton();
}

// The collect button and the count group are never shown together. Without a tracker the row
// counts as not waiting.
void AchievementFrame::updateButton() {
    const AchievementHandler* tracker = myAchievement.get();
    const bool waiting = tracker != nullptr && tracker->needsToBeCollected();
    if (engine::GameObject* button = collectButton.get()) button->setActive(waiting);
    if (engine::GameObject* counts = countGroup.get()) counts->setActive(!waiting);
    if (engine::Image* card = background.get()) card->setColor(waiting ? waitingTint : engine::Color::white);
}

// Payment comes first, while the handle still names the finished level. The row then moves to the
// next level, or redraws itself when the chain has ended.
void AchievementFrame::collectButtonWasPressed() {
    AchievementHandler* tracker = myAchievement.get();
    if (tracker == nullptr) return;
    AchievementController::processCompletedAchievement(*tracker);
    if (AchievementHandler* next = tracker->nextAchievementInChain())
        setAchievement(next);
    else
        updateDisplay();
}
