/*
 * Fills the screen with frames and keeps them current. An arrival with an empty list goes to boot,
 * which picks the trackers, gives them frames through loadNextFrame and starts observing; an
 * arrival with frames only updates their displays. Collected awards and language changes then
 * reach the frames through notifications until onDestroy.
 */
#include "progression/achievements/AchievementPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementFrame.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/bus/ProgressionMessages.h"
#include "ui/bus/UiMessages.h"

AchievementPanel::AchievementPanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
}

void AchievementPanel::panelWillMoveIn() {
    // Every arrival starts at the top of the list; only y is reset, so the horizontal position is
    // kept.
    if (engine::RectTransform* content = scrollContainer.get()) {
        engine::Vector2 at = content->anchoredPosition();
        at.y = 0;
        content->setAnchoredPosition(at);
    }
    if (!allFrames.empty())
        updateAchievementDisplays();
    else
        boot();
}

void AchievementPanel::boot() {
    if (hasBooted) return;
    AchievementController* controller = AchievementController::instance();
    // Leaves before hasBooted is set, so an arrival without a controller does not use up the one
    // build and a later one can try again.
    if (controller == nullptr) return;
    hasBooted = true;
    std::deque<engine::Handle<AchievementFrame>> queue;
    for (const auto& frame : allFrames)
        if (AchievementFrame* f = frame.get()) {
            f->gameObject()->setActive(false);
            queue.push_back(frame);
        }
    allFrames.clear();
    const std::vector<AchievementHandler*> trackers = controller->orderedAchievements();
    TDebug::Log("[AchievementPanel] Achievements: " + std::to_string(trackers.size()));
    // The filter is applied only here. A tracker that starts after the build gets no frame from
    // this loop, and one collected later keeps its frame.
    for (AchievementHandler* tracker : trackers)
        if (tracker->hasStarted() && !tracker->isCompleteAndCollected()) loadNextFrame(tracker, queue);
    // firstTime is still true only if no tracker asked for a frame, so the unused first frame is
    // hidden instead of showing placeholder content.
    if (AchievementFrame* first = firstFrame.get(); first && firstTime) first->gameObject()->setActive(false);
    // hasBooted lets this point be reached once, so each observer is added a single time. Both
    // lambdas hold this, which is why onDestroy has to remove them.
    NotificationServer::instance().addObserver(
        this, kAchievementWasCollected, Notification::SimpleAction([this] { updateAchievementDisplays(); }));
    // Titles, goals and levels are written by code, once per achievement: a new language
    // writes them again.
    NotificationServer::instance().addObserver(this, kLanguageDidUpdateNotification,
                                               Notification::SimpleAction([this] {
                                                   for (const auto& frame : allFrames)
                                                       if (AchievementFrame* f = frame.get())
                                                           f->setAchievement(f->myAchievement.get());
                                               }));
}

// Takes a frame from three sources in turn: the first frame, then the queued ones, then a new one
// beside the first. With four trackers and one queued frame, the third and fourth trackers get
// made frames.
void AchievementPanel::loadNextFrame(AchievementHandler* tracker,
                                     std::deque<engine::Handle<AchievementFrame>>& queue) {
    AchievementFrame* frame = nullptr;
    if (firstTime) {
        frame = firstFrame.get();
        firstTime = false;
    } else if (!queue.empty()) {
        frame = queue.front().get();
        queue.pop_front();
    } else if (AchievementFrame* first = firstFrame.get(); first && makeFrame) {
        frame = makeFrame(first->gameObject()->parent());
    }
    // A tracker for which no frame can be found or made is left out of the list.
    if (frame == nullptr) return;
    frame->gameObject()->setActive(true);
    frame->setAchievement(tracker);
    allFrames.emplace_back(frame);
}

void AchievementPanel::updateAchievementDisplays() {
    for (const auto& frame : allFrames)
        if (AchievementFrame* f = frame.get()) f->updateDisplay();
}

void AchievementPanel::onDestroy() {
    NotificationServer::instance().removeObserver(this, kAchievementWasCollected);
    NotificationServer::instance().removeObserver(this, kLanguageDidUpdateNotification);
}
