#pragma once
// The achievements screen ("AchievementPanel"): one frame per achievement in progress, in the
// catalogue's order. The list is built at the first arrival of a run and only refreshed later; a
// frame moves along its chain as its achievement is collected, and the last level of a chain
// stays, collected, with its count.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class AchievementFrame;
class AchievementHandler;

class AchievementPanel : public engine::Component {
public:
    static constexpr const char* panelName = "AchievementPanel";

    engine::Handle<engine::RectTransform> scrollContainer;
    engine::Handle<AchievementFrame> firstFrame;
    // Makes another frame like the first under the list (the scene builds frames in code).
    std::function<AchievementFrame*(engine::GameObject* list)> makeFrame;
    std::vector<engine::Handle<AchievementFrame>> allFrames;
    bool firstTime = true;
    bool hasBooted = false;

    AchievementPanel();

    void panelWillMoveIn();
    void boot();
    void loadNextFrame(AchievementHandler* tracker, std::deque<engine::Handle<AchievementFrame>>& queue);
    void updateAchievementDisplays();
    void onDestroy() override;
};
