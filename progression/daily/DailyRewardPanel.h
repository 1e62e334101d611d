#pragma once
// "DailyRewardPanel": once per calendar day the player collects a coin gift. The row shows the
// last day collected, today's and the next ones with their coins; the amount grows with the
// number of days ever collected (a count that never resets) along "coins for daily reward", whose
// last entry repeats. From the second collection on, the reminder question follows the gift.
//
// Player values: "DRP_DC" days collected, "DRP_LCD" the date of the last collection
// (year * 10000 + month * 100 + day, by the game clock).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/hooks/Hook.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
class Text;
} // namespace engine
class SimpleAnimator;

struct DailyRewardHooks {
    // The reminder question of the notifications above progression, asked when it may be.
    Hook<void()> tryShowPermissionPanel{"DailyRewardHooks.tryShowPermissionPanel"};

    static DailyRewardHooks& current();
};

class DailyRewardPanel : public engine::Component {
public:
    static constexpr const char* panelName = "DailyRewardPanel";
    static constexpr const char* daysCollectedKey = "DRP_DC";
    static constexpr const char* lastCollectionDateKey = "DRP_LCD";
    static constexpr float permissionDelay = 0.2f;

    engine::Handle<SimpleAnimator> mover;
    // Slot 0 (the previous day) is day1; slot 1 is today.
    engine::Handle<engine::GameObject> day1;
    std::vector<engine::Handle<engine::Text>> dayTexts;
    std::vector<engine::Handle<engine::Text>> dayCoinAmountTexts;
    engine::Handle<engine::GameObject> collectButton, collectedButton;
    // The look of today: the chest opens and today's marker turns done once the gift is taken.
    engine::Handle<engine::GameObject> chestClosed, chestOpen;
    engine::Handle<engine::Image> todayMarker;
    std::shared_ptr<engine::Picture> todayPicture, donePicture;

    int daysCollected = 0;
    int coinsToReceive = 0;
    bool buttonPressed = false;

    DailyRewardPanel();

    static bool hasDailyRewardToCollect();
    // The coins of the (index + 1)-th day collected; 0 with no list.
    static int coinsForDay(int index);

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void collectButtonPressed();
    void updateDisplay();

private:
    void coinPanelDidClose(int coins, int collected);
};
