#pragma once
// One card of the quest board, bound to a board quest. It shows the quest locked by wilds level,
// cooling down, or ready (giver's name, the boss, its stages, level, requirements, rewards and
// either its price or Play), and buys, plays or skips it. Its buttons act through the board's
// one-press-per-visit guard.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
class Text;
} // namespace engine
class Pulsate;
class QuestPanel;
class SimpleAnimator;
struct QuestDefinition;

class QuestDisplay : public engine::Component {
public:
    // Scene data.
    engine::Handle<SimpleAnimator> MoveInQuestAnimation;
    engine::Handle<SimpleAnimator> NewQuestAnimation;
    engine::Handle<engine::GameObject> ReadyItems, WildsRequirementItems, RegeneratingItems;
    engine::Handle<engine::Text> EnemyName;
    engine::Handle<engine::Image> EnemyImage;
    std::vector<engine::Handle<engine::GameObject>> Targets;
    engine::Handle<engine::Text> LevelText;
    std::vector<engine::Handle<engine::GameObject>> RequiredParents;
    std::vector<engine::Handle<engine::Image>> RequiredImages;
    std::vector<engine::Handle<engine::Text>> RequiredLevels;
    std::shared_ptr<engine::Picture> RequiredLevelSVG;
    engine::Handle<engine::Text> RewardCount;
    engine::Handle<engine::GameObject> BuyButton;
    engine::Handle<engine::Text> CoinCost;
    engine::Handle<engine::GameObject> PlayButton;
    engine::Handle<engine::GameObject> SkipButton;
    engine::Handle<engine::Text> WildsRequirementText;
    engine::Handle<engine::Text> RegeneratingText;

    // The board that owns the card.
    engine::Handle<QuestPanel> board;

    std::shared_ptr<QuestDefinition> MyQuestDefinition;

    enum class State { Locked, Cooling, Ready };
    State state() const { return state_; }

    void UpdateDisplay();
    // The pulse of the visible Buy or Play button; none (logged) when neither shows.
    Pulsate* GetPulsate();
    // The new-quest animation's halfway event: the card moves last and shows its new quest.
    void NewQuestAnimationHalfway();

    void BuyButtonWasPressed();
    void PlayButtonWasPressed();
    void SkipButtonWasPressed();

    // The cooldown text of so many minutes ("1h 01m", "8 min").
    static std::string cooldownText(float minutesRemaining);

    void update() override;

private:
    void showRequirements();
    void confirmPurchase();
    bool takePress();
    void releasePress();
    State state_ = State::Ready;
    int shownCooldownMinutes_ = -1;
};
