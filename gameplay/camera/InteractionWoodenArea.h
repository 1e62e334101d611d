#pragma once
// The wooden sign of the fight scene: the wilds artwork in the wilds and in training, the quest
// guild's artwork during guild quests.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Picture;
class VectorRenderer;
} // namespace engine

class InteractionWoodenArea : public engine::Component {
public:
    std::shared_ptr<engine::Picture> TheWildsSVG;
    std::shared_ptr<engine::Picture> QuestGuildSVG;
    engine::Handle<engine::VectorRenderer> svgRenderer;

    void LevelTransitionMid();

    void start() override;
    void onDestroy() override;

private:
    void showSign();
    bool observing_ = false;
};
