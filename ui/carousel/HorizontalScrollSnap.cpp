/*
 * Makes a free-scrolling row of pages come to rest on one page. Initialize computes where the row
 * must stand for each page; update then either eases the row to snapTarget_ or, while it is
 * dragged or coasting, announces the nearest page as it changes. Buttons and SelectOption set the
 * target directly, while a released drag goes through HoldBeforeSnapping, which waits before
 * choosing one. Index i means the same page in options_ and positions_, and previousOptionIndex_
 * holds the last page announced.
 */
#include "ui/carousel/HorizontalScrollSnap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "ui/bus/UiMessages.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"

#include <algorithm>
#include <any>
#include <cmath>

using engine::Vector2;

namespace {

// Closer than this to its target the easing stops and the row is placed exactly.
constexpr float kSnapArrivalDistance = 1.2f;

} // namespace

// Rebuilds the page lists from scratch, so it can run again after the pages change. The early
// returns come before initialized_ is set, so a first run that fails leaves update and the buttons
// idle.
void HorizontalScrollSnap::Initialize() {
    scrollRect_ = getComponent<engine::ScrollRect>();
    if (scrollRect_.get() == nullptr) {
        TDebug::LogError("[HorizontalScrollSnap] " + gameObject()->name() + " has no scroll view to drive.",
                         this);
        return;
    }
    optionsContainer_ = scrollRect_->content;
    engine::RectTransform* row = optionsContainer_.get();
    if (row == nullptr) {
        TDebug::LogError(
            "[HorizontalScrollSnap] The scroll view of " + gameObject()->name() + " has no content.", this);
        return;
    }
    // A hold left from an earlier run would otherwise wake up and snap using lists that are being
    // rebuilt.
    stopHoldBeforeSnapping();

    DistributePages();

    options_.clear();
    optionIdsToOptions_.clear();
    // If two pages share an id, the later one wins the lookup by id, while both keep their place
    // in options_.
    for (HorizontalScrollSnapOption* option : row->getComponentsInChildren<HorizontalScrollSnapOption>()) {
        options_.emplace_back(option);
        optionIdsToOptions_[option->OptionId()] = engine::Handle<HorizontalScrollSnapOption>(option);
    }
    optionCount_ = static_cast<int>(options_.size());

    isSnapping_ = false;
    positions_.clear();

    // One page plus the gap to the next is the distance between two centred pages.
    float pageWidth = 0;
    if (auto* element = getComponentInChildren<engine::LayoutElement>())
        pageWidth = std::max(0.0f, element->minWidth);
    else
        TDebug::LogWarning("[HorizontalScrollSnap] " + gameObject()->name() +
                               " has no layout element giving the page width; the pages overlap.",
                           this);
    float spacing = 0;
    if (auto* group = getComponentInChildren<engine::HorizontalLayoutGroup>()) spacing = group->spacing;
    const float step = pageWidth + spacing;

    scrollRect_->setHorizontalNormalizedPosition(1);

    // Every target keeps the row's present height, so snapping moves it sideways only.
    const float rowY = rowPosition().y;
    // Targets are centred on zero and fall as the index grows, since the row moves left to show
    // later pages. Three pages with a step of 200 give 200, 0 and -200.
    for (int i = 0; i < optionCount_; ++i)
        positions_.push_back(
            {((static_cast<float>(optionCount_) - 1) / 2 - static_cast<float>(i)) * step, rowY});

    // There is one gap fewer than pages: width 180, spacing 20 and three pages give 200 * 3 - 20 =
    // 580. HoldBeforeSnapping derives its distance limit from this.
    containerSize_ = static_cast<int>(step * static_cast<float>(optionCount_) - spacing);

    currentOptionIndex_ = 0;
    if (optionCount_ > 0) {
        // The row already stands on its target, but the flag makes the next update go through the
        // arrival step, which announces the page if it differs from the last one announced.
        isSnapping_ = true;
        snapTarget_ = positions_[0];
        placeRow(snapTarget_);
    } else {
        TDebug::LogWarning("[HorizontalScrollSnap] " + gameObject()->name() + " has no options to show.",
                           this);
    }
    initialized_ = true;
}

// Sets square pages, as wide as this object, one screen width apart. All children of the row count
// here, not only those with an option component.
void HorizontalScrollSnap::DistributePages() {
    engine::RectTransform* row = optionsContainer_.get();
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    if (row == nullptr) return;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float side = own != nullptr ? own->sizeDelta().x : 0;
    engine::GameObject* rowObject = row->gameObject();
    const size_t pageCount = rowObject->childCount();
    for (size_t k = 0; k < pageCount; ++k) {
        auto* page = dynamic_cast<engine::RectTransform*>(rowObject->child(k)->transform());
        // A skipped child still uses up its k, so it leaves an empty slot.
        if (page == nullptr) continue;
        page->setAnchoredPosition({static_cast<float>(k) * screenWidth, 0});
        page->setSizeDelta({side, side});
    }
    // On a screen 1000 wide, three pages need 2000 extra. The test for zero matters because
    // pageCount is unsigned and 0 - 1 would wrap to a huge number.
    const float extra = pageCount > 0 ? static_cast<float>(pageCount - 1) * screenWidth : 0;
    row->setOffsetMax({extra, 0});
}

void HorizontalScrollSnap::update() {
    if (!initialized_ || optionCount_ == 0 || optionsContainer_.get() == nullptr) return;
    // Measured afresh from the row each frame, so it is snapTarget_, not this index, that carries
    // a button's choice through the easing.
    currentOptionIndex_ = CurrentOptionIndex();
    if (isSnapping_) {
        // The clamp keeps a long frame from overshooting: a speed of 10 over 0.2 s gives 2, cut to
        // 1, which lands on the target.
        const float t = std::clamp(SnapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        const Vector2 eased = Vector2::lerp(rowPosition(), snapTarget_, t);
        placeRow(eased);
        // Each step covers only a share of the distance left, so without a cut-off the easing
        // would creep on and the arrival would not be announced.
        if ((eased - snapTarget_).magnitude() < kSnapArrivalDistance) {
            placeRow(snapTarget_);
            isSnapping_ = false;
            if (currentOptionIndex_ != previousOptionIndex_) UpdateCurrentSelectedOption(currentOptionIndex_);
        }
    } else if (currentOptionIndex_ != previousOptionIndex_ &&
               engine::Time::time() - lastDragSwitch_ >= DragSwitchDelay) {
        // During a drag or fling, announcements are at least DragSwitchDelay apart. A page passed
        // within the delay may be missed, but the comparison repeats each frame, so the page where
        // the row stays is still announced.
        UpdateCurrentSelectedOption(currentOptionIndex_);
        lastDragSwitch_ = engine::Time::time();
    }
}

// The payload must stay a plain int, as UiMessages.h promises, because a std::any is read back by
// its exact type. Every remaining page is told, so the one that lost the selection hears it too.
void HorizontalScrollSnap::UpdateCurrentSelectedOption(int newOptionIndex) {
    NotificationServer::instance().postNotification(kHorizontalScrollSnapOptionChanged,
                                                    std::any(newOptionIndex));
    previousOptionIndex_ = newOptionIndex;
    // Observers of the post may have changed the row; tell the pages that are still there.
    for (size_t i = 0; i < options_.size(); ++i)
        if (HorizontalScrollSnapOption* option = options_[i].get())
            option->updateCurrentlySelected(static_cast<int>(i) == newOptionIndex);
}

// A row at rest gets no offset, so the nearest page is then judged by distance alone.
Vector2 HorizontalScrollSnap::GetSnapOffset() const {
    engine::ScrollRect* scroll = scrollRect_.get();
    if (scroll == nullptr) return {0, 0};
    const Vector2 velocity = scroll->velocity();
    if (velocity == Vector2{0, 0}) return {0, 0};
    return {velocity.x > 0 ? -SnapOffsetMultiplier : SnapOffsetMultiplier, 0};
}

// Compares x only. With targets 200, 0 and -200 and x at -120 the distances are 320, 120 and 80,
// giving index 2. On a tie the lower index wins, and with no targets the result is 0.
int HorizontalScrollSnap::CurrentOptionIndex() const {
    const float x = rowPosition().x + GetSnapOffset().x;
    const int count = std::min(optionCount_, static_cast<int>(positions_.size()));
    int best = 0;
    float bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const float distance = std::fabs(positions_[i].x - x);
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::string HorizontalScrollSnap::CurrentOptionId() const {
    HorizontalScrollSnapOption* option = CurrentOption();
    return option != nullptr ? option->OptionId() : std::string();
}

HorizontalScrollSnapOption* HorizontalScrollSnap::CurrentOption() const {
    const int index = CurrentOptionIndex();
    // Needed for an empty carousel, where CurrentOptionIndex still answers 0.
    if (index < 0 || index >= static_cast<int>(options_.size())) return nullptr;
    return options_[index].get();
}

// Entries can be null for pages that are gone; they are kept so that positions in the list still
// match the page indices.
std::vector<HorizontalScrollSnapOption*> HorizontalScrollSnap::options() const {
    std::vector<HorizontalScrollSnapOption*> out;
    for (const auto& option : options_)
        out.push_back(option.get());
    return out;
}

// Unlike CurrentOptionIndex this measures in both axes and returns the target itself, or (0, 0)
// when there is none.
Vector2 HorizontalScrollSnap::FindClosestFrom(Vector2 start, const std::vector<Vector2>& list) const {
    const size_t count = std::min(static_cast<size_t>(std::max(optionCount_, 0)), list.size());
    Vector2 closest{0, 0};
    float bestDistance = 0;
    for (size_t i = 0; i < count; ++i) {
        const float distance = (list[i] - start).magnitude();
        if (i == 0 || distance < bestDistance) {
            closest = list[i];
            bestDistance = distance;
        }
    }
    return closest;
}

// Stops at the last page instead of wrapping round. It announces nothing itself; update does that
// when the row arrives.
void HorizontalScrollSnap::NextOption() {
    if (!initialized_ || currentOptionIndex_ >= optionCount_ - 1) return;
    takeOverFromScroll();
    ++currentOptionIndex_;
    isSnapping_ = true;
    snapTarget_ = positions_[currentOptionIndex_];
}

// The mirror of NextOption, stopping at page 0.
void HorizontalScrollSnap::PreviousOption() {
    if (!initialized_ || currentOptionIndex_ <= 0) return;
    takeOverFromScroll();
    --currentOptionIndex_;
    isSnapping_ = true;
    snapTarget_ = positions_[currentOptionIndex_];
}

// An unknown id, or one whose page is gone, is logged and leaves the carousel as it was.
void HorizontalScrollSnap::SelectOption(std::string_view optionId, bool scrollToOption) {
    auto found = optionIdsToOptions_.find(std::string(optionId));
    if (found == optionIdsToOptions_.end() || found->second.get() == nullptr) {
        TDebug::LogError(
            "[HorizontalScrollSnap] Tried to select a invalid option ID of: " + std::string(optionId), this);
        return;
    }
    SelectOption(found->second.get(), scrollToOption);
}

void HorizontalScrollSnap::SelectOption(HorizontalScrollSnapOption* option, bool scrollToOption) {
    // The delay runs from the last accepted selection, since the time is stored at the very end; a
    // refused call does not extend it.
    if (engine::Time::time() - lastClickSwitch_ < ClickSwitchDelay) return;
    // indexOf checks both lists, so an index of 0 or more is also valid for positions_.
    const int index = indexOf(option);
    if (index < 0) {
        TDebug::LogError("[HorizontalScrollSnap] Tried to select an option that is not on " +
                             gameObject()->name() + ".",
                         this);
        return;
    }
    takeOverFromScroll();
    currentOptionIndex_ = index;
    snapTarget_ = positions_[index];
    if (scrollToOption) {
        isSnapping_ = true;
    } else {
        isSnapping_ = false;
        placeRow(snapTarget_);
    }
    // Announced at once, not on arrival. While easing, update stays silent about the pages it
    // passes, so going from page 0 to page 3 does not announce 1 and 2.
    UpdateCurrentSelectedOption(index);
    lastClickSwitch_ = engine::Time::time();
}

int HorizontalScrollSnap::indexOf(const HorizontalScrollSnapOption* option) const {
    if (option == nullptr) return -1;
    const int count = std::min(static_cast<int>(options_.size()), static_cast<int>(positions_.size()));
    for (int i = 0; i < count; ++i)
        if (options_[i].get() == option) return i;
    return -1;
}

// previousOptionIndex stays the last index announced, drag or no drag: overwriting it with the
// index of the last frame would swallow the announcement of a page the easing had reached but
// not yet announced when the finger came down, and the screen would keep the old part.
void HorizontalScrollSnap::onBeginDrag(engine::PointerEventData&) {
    // A new touch ends a run-on still waiting from the last release.
    stopHoldBeforeSnapping();
    currentOptionIndex_ = CurrentOptionIndex();
}

void HorizontalScrollSnap::onDrag(engine::PointerEventData&) {
    // Otherwise update would keep pulling the row to its target against the finger.
    isSnapping_ = false;
    // True only for the first move of a drag, so the index is re-read once; onEndDrag arms it
    // again.
    if (startDrag_) {
        currentOptionIndex_ = CurrentOptionIndex();
        startDrag_ = false;
    }
}

void HorizontalScrollSnap::onEndDrag(engine::PointerEventData&) {
    // Set before the checks below, so the next drag starts properly even when no snap follows this
    // one.
    startDrag_ = true;
    engine::ScrollRect* scroll = scrollRect_.get();
    if (!initialized_ || scroll == nullptr || !scroll->horizontal) return;
    // Keeps at most one hold running.
    stopHoldBeforeSnapping();
    holdRoutine_ = startRoutine(HoldBeforeSnapping());
}

// Lets a fling run while it is fast and the row is still within the limit, then picks the target.
// With a container of 580 and a limit factor of 0.5, the wait also ends once the row is 290 or
// more from zero.
engine::Routine HorizontalScrollSnap::HoldBeforeSnapping() {
    const float threshold = ContainerSizePercentLimit * static_cast<float>(containerSize_);
    // Taken now, from the speed at release; after the wait the velocity is set to zero and the
    // offset would be lost.
    const Vector2 offset = GetSnapOffset();
    while (true) {
        // Looked up again after each frame, because the scroll view or the row may have gone
        // during the wait.
        engine::ScrollRect* scroll = scrollRect_.get();
        if (scroll == nullptr || optionsContainer_.get() == nullptr) co_return;
        if (!(std::fabs(scroll->velocity().x) > SlowDownThreshold && std::fabs(rowPosition().x) < threshold))
            break;
        co_await engine::WaitFrame{};
    }
    // The routine is about to end, so the handle is dropped and a later stop will not act on it.
    holdRoutine_ = {};
    // Must precede the next lines: it ends the fling that would fight the easing, and makes
    // CurrentOptionIndex measure without an offset.
    scrollRect_->setVelocity({0, 0});
    currentOptionIndex_ = CurrentOptionIndex();
    isSnapping_ = true;
    snapTarget_ = FindClosestFrom(rowPosition() + offset, positions_);
}

void HorizontalScrollSnap::takeOverFromScroll() {
    // An explicit choice wins over a fling still running on: left alone, the fling would carry
    // the row off the page once the easing had arrived.
    stopHoldBeforeSnapping();
    if (engine::ScrollRect* scroll = scrollRect_.get()) scroll->stopMovement();
}

// Can be called with no hold running, which lets the other methods call it freely.
void HorizontalScrollSnap::stopHoldBeforeSnapping() {
    if (holdRoutine_) stopRoutine(holdRoutine_);
    holdRoutine_ = {};
}

void HorizontalScrollSnap::onDisable() {
    // The engine ends the routines of a disabled component.
    holdRoutine_ = {};
}

// Gives (0, 0) once the row is gone, just as placeRow then does nothing, so callers need no check
// of their own.
Vector2 HorizontalScrollSnap::rowPosition() const {
    engine::RectTransform* row = optionsContainer_.get();
    return row != nullptr ? row->anchoredPosition() : Vector2{0, 0};
}

void HorizontalScrollSnap::placeRow(Vector2 position) {
    if (engine::RectTransform* row = optionsContainer_.get()) row->setAnchoredPosition(position);
}
