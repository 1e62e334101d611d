#pragma once
// Turns a horizontal scroll view into a carousel of pages, one HorizontalScrollSnapOption on
// each. The player drags the row; on release a fast fling runs on for a while, then the row
// eases until the nearest page stands centred. Every change of the selected page is posted as
// kHorizontalScrollSnapOptionChanged with the new index (a boxed int; the post does not say
// which carousel sent it).
//
// Sits on the scroll view's own object, after the ScrollRect, so it sees the same drag events.
// Row positions are the content rectangle's anchored position; the middle of the list is at 0
// and indices grow towards negative x.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/core/ui/EventHandlers.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

class HorizontalScrollSnapOption;

class HorizontalScrollSnap : public engine::Component,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
public:
    // Each frame the easing covers this share, times the frame time (at most all), of what is left.
    float SnapSpeed = 3.2f;
    // Least game time between two announcements while the row moves freely.
    float DragSwitchDelay = 0.2f;
    // Least game time between two explicit selections.
    float ClickSwitchDelay = 0.2f;
    // Horizontal scroll speed (UI units a second) above which a released row runs on.
    float SlowDownThreshold = 500;
    // The run-on lasts only while the row lies within this share of the row's length from zero.
    float ContainerSizePercentLimit = 0.4f;
    // How far the row's motion at release pushes the choice of the nearest page.
    float SnapOffsetMultiplier = 60;

    // Lays the pages out and takes the options; call it once the options exist.
    void Initialize();

    // Unknown ids are logged and change nothing. Ids are matched exactly (options store theirs
    // lower-cased).
    void SelectOption(std::string_view optionId, bool scrollToOption);
    void SelectOption(HorizontalScrollSnapOption* option, bool scrollToOption = true);
    void NextOption();
    void PreviousOption();

    // The page nearest the centre, worked out afresh from the row's position and speed.
    int CurrentOptionIndex() const;
    std::string CurrentOptionId() const;
    HorizontalScrollSnapOption* CurrentOption() const;

    // (0, 0) at rest; against the row's horizontal motion otherwise.
    engine::Vector2 GetSnapOffset() const;
    // The nearest of the first optionCount positions (the first on a tie), (0, 0) for none.
    engine::Vector2 FindClosestFrom(engine::Vector2 start, const std::vector<engine::Vector2>& list) const;

    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;
    void update() override;
    void onDisable() override;

    // State, for the screens that host a carousel and for tests.
    bool initialized() const { return initialized_; }
    bool isSnapping() const { return isSnapping_; }
    engine::Vector2 snapTarget() const { return snapTarget_; }
    int optionCount() const { return optionCount_; }
    int containerSize() const { return containerSize_; }
    int currentOptionIndex() const { return currentOptionIndex_; }
    int previousOptionIndex() const { return previousOptionIndex_; }
    const std::vector<engine::Vector2>& positions() const { return positions_; }
    std::vector<HorizontalScrollSnapOption*> options() const;
    engine::RectTransform* optionsContainer() const { return optionsContainer_.get(); }
    engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }

private:
    void UpdateCurrentSelectedOption(int newOptionIndex);
    void DistributePages();
    engine::Routine HoldBeforeSnapping();
    void stopHoldBeforeSnapping();
    void takeOverFromScroll();
    int indexOf(const HorizontalScrollSnapOption* option) const;
    engine::Vector2 rowPosition() const;
    void placeRow(engine::Vector2 position);

    engine::Handle<engine::RectTransform> optionsContainer_;
    int optionCount_ = 1;
    std::vector<engine::Handle<HorizontalScrollSnapOption>> options_;
    std::unordered_map<std::string, engine::Handle<HorizontalScrollSnapOption>> optionIdsToOptions_;
    std::vector<engine::Vector2> positions_;
    engine::Handle<engine::ScrollRect> scrollRect_;
    engine::Vector2 snapTarget_{0, 0};
    bool isSnapping_ = false;
    int containerSize_ = 0;
    bool startDrag_ = true;
    int currentOptionIndex_ = 0;
    int previousOptionIndex_ = -1;
    float lastDragSwitch_ = 0;
    float lastClickSwitch_ = 0;
    bool initialized_ = false;
    engine::RoutineHandle holdRoutine_{};
};
