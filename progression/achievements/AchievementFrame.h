#pragma once
// One row of the achievements screen: the medal, title, chain level, description, reward, the
// count towards the goal with its bar, and the collect button once the goal is reached.
// Collecting pays the reward and turns the row into the next level of the chain.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Picture;
class RectTransform;
class Text;
} // namespace engine
class AchievementHandler;
class LocalizedUIDynamicText;

class AchievementFrame : public engine::Component {
public:
    std::shared_ptr<engine::Picture> coinRewardSVG;
    // Each potion's reward icon, in the order of kPotions.
    PerPotion<std::shared_ptr<engine::Picture>> potionRewardSVGs;
    // The medal shows locked until its goal is reached.
    std::shared_ptr<engine::Picture> lockedIconSVG;
    engine::Handle<engine::Image> achievementIcon, rewardIcon;
    engine::Handle<engine::Text> rewardCount, levelLabel, title, description, countLabel;
    engine::Handle<LocalizedUIDynamicText> ofTotalLabel;
    // The bar's fill, stretched from the left to the share of the goal reached.
    engine::Handle<engine::RectTransform> progressFill;
    engine::Handle<AchievementHandler> myAchievement;
    engine::Handle<engine::GameObject> collectButton;
    // What shows instead of the collect button: the count, "of" the goal and the bar.
    engine::Handle<engine::GameObject> countGroup;
    // Tinted while the reward waits to be collected.
    engine::Handle<engine::Image> background;

    void setAchievement(AchievementHandler* tracker);
    void processAward(std::string_view reward);
    void updateDisplay();
    void updateButton();
    void collectButtonWasPressed();
};
