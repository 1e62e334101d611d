/*
 * Tooltip calls funnel into the popToolTipAtSourceWithContent that takes a time, which makes a
 * bubble from the template and records it in tipsShowing; returnTool takes the entry out again and
 * destroys the bubble. Notes run as a chain of delays: showNextNote puts one on the panel, its
 * delay moves the panel out, and showNextNoteAfterPause leads back to showNextNote until noteQueue
 * is empty. queueIsActive keeps that chain single, and noteDelay_ holds its pending step so that a
 * cancel can stop it. The pointer calls send a FingerPointer found in the scene to an anchor.
 */
#include "ui/notifier/PopupNotifierController.h"

#include "engine/core/Templates.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"
#include "ui/tooltips/FingerPointer.h"
#include "ui/tooltips/ToolTipPopper.h"

#include <algorithm>
#include <string>

namespace {
// Seconds added to the panel's easeOut, so that the next note waits until the panel has finished
// leaving.
constexpr float kPauseAfterMoveOut = 0.1f;

// Gone for good at the end of the frame, out of sight and without routines already.
void discard(ToolTipPopper* popper) {
    if (popper == nullptr) return;
    popper->gameObject()->setActive(false);
    engine::destroy(popper->gameObject());
}
} // namespace

// ---- tooltips ----

void PopupNotifierController::popToolTipAtSource(engine::GameObject* source, std::string_view tipKey) {
    popToolTipAtSource(source, tipKey, ToolTipDirection::leftAndUp, nullptr);
}

void PopupNotifierController::popToolTipAtSource(engine::GameObject* source, std::string_view tipKey,
                                                 ToolTipDirection direction, Callback completeCallback) {
    PopupNotifierController* controller = instance();
    if (controller == nullptr) return;
    // Without a time of its own a tooltip stays as long as a note does: noteShowSeconds, 4 by
    // default.
    popToolTipAtSource(source, tipKey, direction, controller->noteShowSeconds, std::move(completeCallback));
}

void PopupNotifierController::popToolTipAtSource(engine::GameObject* source, std::string_view tipKey,
                                                 ToolTipDirection direction, float showTime,
                                                 Callback completeCallback) {
    popToolTipAtSourceWithContent(source, LocalizationController::stringForKey(tipKey), direction, showTime,
                                  std::move(completeCallback));
}

void PopupNotifierController::popToolTipAtSourceWithContent(engine::GameObject* source,
                                                            std::string_view content,
                                                            ToolTipDirection direction,
                                                            Callback completeCallback) {
    PopupNotifierController* controller = instance();
    if (controller == nullptr) return;
    popToolTipAtSourceWithContent(source, content, direction, controller->noteShowSeconds,
                                  std::move(completeCallback));
}

void PopupNotifierController::popToolTipAtSourceWithContent(engine::GameObject* source,
                                                            std::string_view content,
                                                            ToolTipDirection direction, float timeToShow,
                                                            Callback completeCallback) {
    // A bubble needs a visible element to point at. This early return and the ones below drop
    // completeCallback uncalled, so a caller cannot count on it.
    if (source == nullptr || !source->activeInHierarchy()) {
        TDebug::LogWarning("[Popupnotifiercontroller ] Tool tip source is null or inactive" +
                           (source ? source->name() : std::string{}));
        return;
    }
    PopupNotifierController* controller = instance();
    if (controller == nullptr) return;
    // The new content, direction, time and callback are dropped here; the bubble already showing
    // keeps its own.
    if (ToolTipPopper* showing = controller->activeToolAtSource(source)) {
        showing->tooltipWasPressed();
        return;
    }
    MenuController* menu = MenuController::instance();
    // Without a menu controller the bubble becomes a sibling of its source.
    engine::GameObject* bubble = engine::Templates::instantiate(controller->toolTipTemplate,
                                                                menu ? menu->gameObject() : source->parent());
    ToolTipPopper* popper = bubble ? bubble->getComponent<ToolTipPopper>() : nullptr;
    if (popper == nullptr) {
        TDebug::LogWarning("[Popupnotifiercontroller ] The tool tip template \"" +
                           controller->toolTipTemplate + "\" makes no ToolTipPopper");
        // The template did build an object, but one without a popper at its root: nothing else
        // would remove it.
        if (bubble != nullptr) engine::destroy(bubble);
        return;
    }
    // Each new bubble starts dismissable, so markTooltipAtSourceAsUndismissable has an effect only
    // after the pop.
    popper->dismissable = true;
    // Recorded before it shows: a bubble with no time to show is handed back during the call.
    controller->tipsShowing.push_back(
        {engine::Handle<engine::GameObject>(source), engine::Handle<ToolTipPopper>(popper)});
    popper->showTipAtAnchor(source, content, direction, timeToShow, std::move(completeCallback));
}

// Prunes dead entries before it searches, so a non-null result is a bubble that still exists.
// Looking up a tip can therefore change tipsShowing: don't call this while iterating over it.
ToolTipPopper* PopupNotifierController::activeToolAtSource(engine::GameObject* source) {
    if (source == nullptr) return nullptr;
    const engine::Handle<engine::GameObject> key(source);
    // Bubbles destroyed along with their parent leave entries behind; they show nothing.
    std::erase_if(tipsShowing, [](const TipShowing& t) { return t.popper.isNone(); });
    for (const TipShowing& t : tipsShowing)
        if (t.source == key) return t.popper.get();
    return nullptr;
}

void PopupNotifierController::markTooltipAtSourceAsUndismissable(engine::GameObject* source) {
    PopupNotifierController* controller = instance();
    if (controller == nullptr) return;
    // The mark belongs to the bubble, not the source: with no bubble showing nothing is remembered
    // for the next one.
    if (ToolTipPopper* popper = controller->activeToolAtSource(source)) popper->dismissable = false;
}

void PopupNotifierController::clearTooltipAtSource(engine::GameObject* source) {
    PopupNotifierController* controller = instance();
    if (controller == nullptr) return;
    ToolTipPopper* popper = controller->activeToolAtSource(source);
    if (popper == nullptr) return;
    popper->clearTip();
    // Emptied before the bubble is handed back, so that nothing after this point can report the
    // tip as completed.
    popper->completeCallback = nullptr;
    controller->returnTool(popper);
}

void PopupNotifierController::returnToolTipToBox(ToolTipPopper* thePopper) {
    if (thePopper == nullptr) return;
    // With no controller there is no entry to erase, and the bubble only has to be destroyed.
    if (PopupNotifierController* controller = instanceIfPresent())
        controller->returnTool(thePopper);
    else
        discard(thePopper);
}

void PopupNotifierController::returnTool(ToolTipPopper* popper) {
    const engine::Handle<ToolTipPopper> gone(popper);
    // Only this bubble's entry: the source may show a newer bubble by now.
    std::erase_if(tipsShowing, [&](const TipShowing& t) { return t.popper == gone || t.popper.isNone(); });
    discard(popper);
}

// ---- notes ----

void PopupNotifierController::showPopup(std::string title, std::string body,
                                        std::shared_ptr<engine::Picture> icon) {
    PopupNotifierController* controller = instance();
    if (controller == nullptr) return;
    controller->startNoteQueue(PopupNote{std::move(icon), std::move(title), std::move(body)});
}

void PopupNotifierController::cancel() {
    if (PopupNotifierController* controller = instance()) controller->cancelNote();
}

// The handle caches the panel found by name. It comes up empty once the panel is destroyed, and
// the next call then looks the name up again.
PanelMover* PopupNotifierController::panel() {
    if (PanelMover* found = notifierPanel.get()) return found;
    if (MenuController* menu = MenuController::instance())
        notifierPanel = menu->panelWithName(notifierPanelName);
    return notifierPanel.get();
}

// Adds a note if one is given and starts the chain unless it is already running.
void PopupNotifierController::startNoteQueue(std::optional<PopupNote> firstNote) {
    if (firstNote) noteQueue.push_back(std::move(*firstNote));
    if (MenuController* menu = MenuController::instance())
        if (PanelMover* mover = menu->panelWithName(notifierPanelName))
            nextNoteDelay = mover->easeOut + kPauseAfterMoveOut;
    // The running chain will reach the added note by itself; a second chain would cut across the
    // first one's panel moves and overwrite noteDelay_.
    if (queueIsActive) return;
    // Set before the call, because showNextNote clears it again when the queue is empty.
    queueIsActive = true;
    showNextNote();
}

void PopupNotifierController::showNextNote() {
    // The delay that led here has run out, so its handle must not be stopped later.
    noteDelay_ = {};
    // The normal end of the chain: the next showPopup starts a new one.
    if (noteQueue.empty()) {
        queueIsActive = false;
        noteIsShowing = false;
        return;
    }
    PopupNote note = std::move(noteQueue.front());
    noteQueue.pop_front();
    noteIsShowing = true;
    // Without a panel the note is still taken and timed, so the queue keeps draining.
    if (PanelMover* mover = panel()) {
        // A panel still on screen only hears "panelAlreadyIn": it is given the note directly.
        const bool alreadyIn = mover->panelState == PanelMoverState::onscreen ||
                               mover->panelState == PanelMoverState::movingOnscreen;
        // Sends a copy, and has to come before the next line moves the note away.
        if (alreadyIn) mover->gameObject()->broadcastMessage("setPanelContext", std::any(note));
        mover->panelContext = std::move(note);
        mover->movePanelIn();
    }
    noteDelay_ = AnimationHelper::playAfterDelay(this, noteShowSeconds, [this] {
        // Cleared before the panel leaves, so that a tap while it slides out finds no note to cut
        // short.
        noteIsShowing = false;
        if (PanelMover* mover = panel()) mover->movePanelOut();
        showNextNoteAfterPause();
    });
}

void PopupNotifierController::showNextNoteAfterPause() {
    noteDelay_ = {};
    const engine::RoutineHandle delay =
        AnimationHelper::playAfterDelay(this, nextNoteDelay, [this] { showNextNote(); });
    // Should the action run inside the call, showNextNote has already set noteDelay_ or ended the
    // queue. An empty handle, or one for an ended queue, must not be stored over that.
    if (queueIsActive && delay) noteDelay_ = delay;
}

// Cuts short the current note only: the waiting ones stay queued and follow after the usual pause.
void PopupNotifierController::cancelNote() {
    if (!queueIsActive || !noteIsShowing) return;
    // Left running, the old delay would fire later, move out the panel under the next note and
    // start a second chain.
    if (noteDelay_) stopRoutine(noteDelay_);
    noteDelay_ = {};
    if (PanelMover* mover = panel()) mover->movePanelOut();
    showNextNoteAfterPause();
}

// noteQueue is kept: notes still waiting are shown, oldest first, once another showPopup restarts
// the chain.
void PopupNotifierController::onDisable() {
    // Its delays have ended with it: a queue left marked active would never show a note again.
    noteDelay_ = {};
    queueIsActive = false;
    noteIsShowing = false;
}

// ---- pointer ----

FingerPointer* PopupNotifierController::finger() {
    // The scene is searched only while the handle is empty, that is before the first find or after
    // the pointer was destroyed.
    if (FingerPointer* found = fingerPointer.get()) return found;
    fingerPointer = engine::findObjectOfType<FingerPointer>();
    return fingerPointer.get();
}

void PopupNotifierController::showPointerAtAnchorID(std::string_view buttonAnchorID) {
    if (PopupNotifierController* controller = instance())
        controller->pointFingerAtButton(buttonAnchorID, pointerMoveTime);
}

void PopupNotifierController::pointFingerAtButton(std::string_view buttonAnchorID, float moveTime) {
    FingerPointer* pointer = finger();
    if (pointer == nullptr) return;
    // The callback may run long after this call, so it holds a handle and not the raw pointer,
    // which could dangle by then.
    engine::Handle<FingerPointer> handle(pointer);
    pointer->moveTo(buttonAnchorID, moveTime, [handle] {
        if (FingerPointer* f = handle.get()) f->goAway();
    });
}

void PopupNotifierController::clearPointer() {
    if (FingerPointer* pointer = finger()) pointer->goAway();
}
