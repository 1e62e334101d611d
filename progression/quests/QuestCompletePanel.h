#pragma once
// The quest complete screen "QuestCompletePanel": the defeated boss, how many rewards the quest
// pays, Collect (pays them all, each announced by its award panel, then the board) and Share.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class SimpleAnimator;
struct QuestDefinition;

class QuestCompletePanel : public engine::Component {
public:
    engine::Handle<SimpleAnimator> Mover;
    engine::Handle<engine::Image> FinalEnemy;
    engine::Handle<engine::Text> RewardCount;
    // The quest's name under the banner.
    engine::Handle<engine::Text> QuestName;

    bool buttonWasPressed = false;
    std::shared_ptr<QuestDefinition> quest;
    int currentQuestRewardIndex = 0;

    QuestCompletePanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void CollectButtonWasPressed();
    void ShareButtonWasPressed();
};
