#pragma once
// The list of unlocked campfire levels, each a starting point of a wilds run, and the record of
// them under "LS_UL" that the other screens ask about. Level 1 is always unlocked.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

class LevelSelectDisplay;
class SimpleAnimator;

class LevelSelectPanel : public engine::Component {
public:
    static constexpr const char* panelName = "LevelSelectPanel";
    static constexpr const char* unlockedLevelsKey = "LS_UL";

    // Scene data: the hidden template entry, copied for each level.
    engine::Handle<LevelSelectDisplay> firstDisplay;
    engine::Handle<SimpleAnimator> levelSelectAnimator;
    std::vector<engine::Handle<LevelSelectDisplay>> allDisplays;

    static std::vector<int> GetUnlockedLevels();
    static int LevelUnlockCount();
    static bool IsLevelUnlocked(int level);
    static void UnlockLevel(int level);

    LevelSelectPanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelDidMoveOut();
    void refreshDisplays();

private:
    void createDisplays(int count);
};
