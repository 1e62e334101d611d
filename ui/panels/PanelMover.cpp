/*
 * Moves one panel between its rest position and a place off the canvas, by sliding, fading or
 * jumping. The state field decides whether a request starts a move, and is set before earlier
 * routines are stopped and handlers are told. An animated move then runs as a timed routine whose
 * completion places the panel, broadcasts the end message and calls the caller back. Since that
 * callback may destroy the panel or request it again, the code after it checks both before
 * switching the object off. Outside play mode panels are parked or unparked directly, without
 * animation or messages.
 */
#include "ui/panels/PanelMover.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/menu/MenuController.h"
#include "ui/sound/UISound.h"

#include <algorithm>

using engine::AnimationCurve;
using engine::Vector3;

namespace {

AnimationCurve namedCurve(AnimationCurveType kind) {
    if (AnimationHelper* helper = AnimationHelper::instanceIfPresent()) return helper->curveWithType(kind);
    // Without the scene's curves a move still arrives: plain easing stands in for every kind.
    if (kind == AnimationCurveType::linear) return AnimationCurve::linear(0, 0, 1, 1);
    return AnimationCurve::easeInOut(0, 0, 1, 1);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

void setAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->setColor(c);
}

} // namespace

AnimationCurve PanelMover::curveForMoveIn() const {
    return namedCurve(moveInCurve);
}

AnimationCurve PanelMover::curveForMoveOut() const {
    return namedCurve(moveOutCurve);
}

void PanelMover::broadcast(const char* message, const std::any& arg) {
    gameObject()->broadcastMessage(message, arg);
}

void PanelMover::announceMoveIn() {
    // The context goes out first, so handlers of "panelWillMoveIn" can already use it.
    if (panelContext.has_value()) broadcast("setPanelContext", panelContext);
    broadcast("panelWillMoveIn");
}

void PanelMover::setPosition(const Vector3& position) {
    transform()->setLocalPosition(position);
}

// Builds the per-frame step of a slide. The interpolation is not clamped, so an overshooting curve
// carries the panel past its goal: from -1920 to 0, a value of 1.1 gives 192. With still set, the
// routine only measures time.
std::function<void(float)> PanelMover::slideStep(Vector3 start, Vector3 end, bool still) {
    engine::Handle<PanelMover> self(this);
    return [self, start, end, still](float v) {
        if (PanelMover* m = self.get(); m && !still)
            m->setPosition(AnimationHelper::lerpNoClamp(start, end, v));
    };
}

void PanelMover::findPanelRect() {
    if (!panelRect) panelRect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rootCanvas) findRootCanvas();
}

void PanelMover::findRootCanvas() {
    // The walk goes on to the top of the tree and keeps overwriting the result, so the outermost
    // canvas wins, not the nearest.
    for (engine::GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (o->getComponent<engine::Canvas>() != nullptr)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(o->transform())) rootCanvas = rect;
}

// Shifts the rest position along one axis by the canvas size times the factor. On a 1080 by 1920
// canvas with factor 1 and a rest position at the origin, fromBottom gives y = -1920 and fromLeft
// gives x = -1080. Transitions without a direction, fadeIn and none, take the default branch and
// end up on the right. With no canvas found the size counts as zero.
Vector3 PanelMover::offscreenPosition(PanelTransitionType transition) {
    if (!rootCanvas) findRootCanvas();
    float w = 0;
    float h = 0;
    if (engine::RectTransform* canvas = rootCanvas.get()) {
        w = canvas->rect().width;
        h = canvas->rect().height;
    }
    const float f = offscreenDistanceFactor;
    const Vector3 s = showPosition;
    switch (transition) {
    case PanelTransitionType::fromTop:
        return {s.x, h * f, s.z};
    case PanelTransitionType::fromBottom:
        return {s.x, -(h * f), s.z};
    case PanelTransitionType::fromLeft:
        return {-(w * f), s.y, s.z};
    default:
        return {w * f, s.y, s.z};
    }
}

void PanelMover::stopMoves() {
    stopAllRoutines();
    stopRoutine(move_);
    move_ = {};
    // A delayed move may be waiting on an ancestor, where stopping this component's own routines
    // does not reach it.
    if (engine::Component* host = delayHost_.get()) host->stopRoutine(delayedMove_);
    delayHost_.reset();
    delayedMove_ = {};
}

void PanelMover::track(engine::RoutineHandle started) {
    // A move that finished within the call (no duration) may have started the next one from its
    // completion: that one is the move in flight.
    engine::Engine* engine = engine::Engine::current();
    if (engine != nullptr && engine->routines().isRunning(started)) move_ = started;
}

void PanelMover::bootstrap() {
    if (auto* group = getComponent<engine::CanvasGroup>()) {
        opacityGroup = group;
        group->alpha = 1;
        gameObject()->setActive(true);
    }
    // Claims to be on screen so that park does not return early, and the panel really gets placed
    // and switched off.
    panelState = PanelMoverState::onscreen;
    park();
    panelHasBooted = true;
}

void PanelMover::park() {
    if (panelState == PanelMoverState::offscreen || panelState == PanelMoverState::movingOffscreen) return;
    const bool playing = engine::Application::isPlaying();
    if (playing) broadcast("panelWillMoveOut");
    setPosition(offscreenPosition(moveOutTransitionType));
    if (playing) broadcast("panelDidMoveOut");
    // Comes after both broadcasts, because an inactive object would not hear them.
    gameObject()->setActive(false);
    panelState = PanelMoverState::offscreen;
}

void PanelMover::forcePark() {
    // Overrides the recorded state, so a panel that counts as out, or on its way out, is
    // positioned and deactivated again.
    panelState = PanelMoverState::onscreen;
    park();
}

void PanelMover::unpark() {
    // Activated first so the panel's own handlers receive the messages that follow.
    gameObject()->setActive(true);
    const bool playing = engine::Application::isPlaying();
    if (playing) announceMoveIn();
    setPosition(showPosition);
    panelState = PanelMoverState::onscreen;
    if (playing) broadcast("panelDidMoveIn");
}

void PanelMover::movePanelIn(Completion completion) {
    if (!engine::Application::isPlaying()) {
        unpark();
        return;
    }
    if (panelState == PanelMoverState::onscreen || panelState == PanelMoverState::movingOnscreen) {
        broadcast("panelAlreadyIn");
        // The callback runs at once, even if an earlier move in is still under way. A group
        // counting its panels relies on this for those already on screen.
        if (completion) completion();
        return;
    }
    // Set before the broadcasts below, so a handler that asks for the same move lands in the
    // already-in branch instead of starting a second one.
    panelState = PanelMoverState::movingOnscreen;
    stopMoves();
    findPanelRect();
    if (moveInTransitionType == PanelTransitionType::fadeIn) {
        fadeIn(std::move(completion));
        return;
    }
    gameObject()->setActive(true);
    announceMoveIn();
    // Taken after "panelWillMoveIn": a screen-fitting handler may have moved the rest position.
    const Vector3 start = offscreenPosition(moveInTransitionType);
    const Vector3 end = showPosition;
    setPosition(start);
    UISound::play(moveInSound);
    const bool still = moveInTransitionType == PanelTransitionType::none;
    // A panel without a transition appears at rest immediately, yet the routine still runs for
    // easeIn, so the end message and the completion come after that time.
    if (still) setPosition(end);
    engine::Handle<PanelMover> self(this);
    track(AnimationHelper::lerpMe(
        this, easeIn, slideStep(start, end, still),
        [self, end, completion] {
            PanelMover* m = self.get();
            if (m == nullptr) return;
            m->panelState = PanelMoverState::onscreen;
            m->setPosition(end);
            m->broadcast("panelDidMoveIn");
            // Kept last, since the completion may destroy the mover or start its next move.
            if (completion) completion();
        },
        curveForMoveIn()));
}

void PanelMover::fadeIn(Completion completion) {
    engine::Graphic* graphic = getComponent<engine::Graphic>();
    // Made transparent before activation, so the panel does not flash at full opacity. Without a
    // graphic nothing changes visibly, but the timing and messages remain.
    setAlpha(graphic, 0);
    setPosition(showPosition);
    gameObject()->setActive(true);
    announceMoveIn();
    engine::Handle<PanelMover> self(this);
    engine::Handle<engine::Graphic> g(graphic);
    track(AnimationHelper::lerpMe(
        this, easeIn, [g](float v) { setAlpha(g.get(), clamp01(v)); },
        [self, g, completion] {
            PanelMover* m = self.get();
            if (m == nullptr) return;
            m->panelState = PanelMoverState::onscreen;
            setAlpha(g.get(), 1);
            m->broadcast("panelDidMoveIn");
            if (completion) completion();
        },
        curveForMoveIn()));
}

void PanelMover::movePanelOut(Completion completion) {
    if (!engine::Application::isPlaying()) {
        park();
        return;
    }
    if (panelState == PanelMoverState::offscreen || panelState == PanelMoverState::movingOffscreen) {
        // A panel that is already out, or leaving, answers immediately so that whoever counts
        // completions is not left waiting.
        if (completion) completion();
        return;
    }
    panelState = PanelMoverState::movingOffscreen;
    stopMoves();
    findPanelRect();
    if (!gameObject()->activeInHierarchy()) {
        // Nothing can be animated (or hear a message) below an inactive ancestor: the panel is
        // out as far as anyone can see, so it ends out at once and whoever waits is told so.
        finishOutOfScene(std::move(completion));
        return;
    }
    if (moveOutTransitionType == PanelTransitionType::fadeIn) {
        fadeOut(std::move(completion));
        return;
    }
    broadcast("panelWillMoveOut");
    // Starts from where the panel is now, not from its rest position, so a slide in that was
    // interrupted halfway turns back without a jump.
    const Vector3 start = transform()->localPosition();
    const Vector3 end = offscreenPosition(moveOutTransitionType);
    UISound::play(moveOutSound);
    // Without a transition the panel stays in place for the length of easeOut, then jumps away in
    // the completion below.
    const bool still = moveOutTransitionType == PanelTransitionType::none;
    engine::Handle<PanelMover> self(this);
    track(AnimationHelper::lerpMe(
        this, easeOut, slideStep(start, end, still),
        [self, end, completion] {
            PanelMover* m = self.get();
            if (m == nullptr) return;
            m->setPosition(end);
            m->broadcast("panelDidMoveOut");
            // Set before the completion so the check after it can spot a new request: movePanelIn
            // would have changed the state to movingOnscreen, and the object and its new context
            // must then be kept.
            m->panelState = PanelMoverState::offscreen;
            if (completion) completion();
            // The completion may already have asked for the panel again; that move wins.
            if (!self || m->panelState != PanelMoverState::offscreen) return;
            m->gameObject()->setActive(false);
            m->panelContext.reset();
        },
        curveForMoveOut()));
}

void PanelMover::fadeOut(Completion completion) {
    broadcast("panelWillMoveOut");
    engine::Graphic* graphic = getComponent<engine::Graphic>();
    setAlpha(graphic, 1);
    setPosition(showPosition);
    engine::Handle<PanelMover> self(this);
    engine::Handle<engine::Graphic> g(graphic);
    // The fade out runs on the move-in timing, and keeps the context for the next fade in.
    track(AnimationHelper::lerpMe(
        this, easeIn, [g](float v) { setAlpha(g.get(), clamp01(1 - v)); },
        [self, g, completion] {
            PanelMover* m = self.get();
            if (m == nullptr) return;
            m->panelState = PanelMoverState::offscreen;
            setAlpha(g.get(), 0);
            // Moved away only once the graphic is transparent, so the jump is not seen.
            m->setPosition(m->offscreenPosition(m->moveOutTransitionType));
            m->broadcast("panelDidMoveOut");
            if (completion) completion();
            if (!self || m->panelState != PanelMoverState::offscreen) return;
            m->gameObject()->setActive(false);
        },
        curveForMoveIn()));
}

void PanelMover::finishOutOfScene(Completion completion) {
    setPosition(offscreenPosition(moveOutTransitionType));
    panelState = PanelMoverState::offscreen;
    engine::Handle<PanelMover> self(this);
    if (completion) completion();
    // The handle is tested first, because reading the state of a destroyed mover would be invalid.
    if (!self || panelState != PanelMoverState::offscreen) return;
    gameObject()->setActive(false);
    panelContext.reset();
}

void PanelMover::movePanelInAfterDelay(float delay, Completion completion) {
    if (!engine::Application::isPlaying()) {
        unpark();
        return;
    }
    // Cancels an earlier wait as well as a move in flight, so repeated calls leave one pending
    // move. The state is not touched here; movePanelIn judges it when the wait ends.
    stopMoves();
    engine::Handle<PanelMover> self(this);
    auto move = [self, completion] {
        if (PanelMover* m = self.get()) m->movePanelIn(completion);
    };
    // A parked panel's object is inactive and cannot host the wait: the nearest active ancestor
    // does, so the wait ends with the UI that holds the panel.
    engine::Component* host = this;
    if (!isActiveAndEnabled())
        for (engine::GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
            if (o->activeInHierarchy()) {
                host = o->transform();
                break;
            }
    delayedMove_ = AnimationHelper::playAfterDelay(host, delay, move);
    // The host is remembered only if a wait was really started, so that stopMoves and onDestroy
    // can cancel it there.
    if (delayedMove_ != engine::RoutineHandle{}) delayHost_ = host;
}

void PanelMover::goBack() {
    MenuController::goBackToUI(goBackToUI, {});
}

void PanelMover::goBack(const std::any& context) {
    MenuController::goBackToUI(goBackToUI, context);
}

void PanelMover::grabShowPosition() {
    // Call this while the panel is at rest. The off-screen places are derived from this value, and
    // a parked panel would record its hidden position as the one to show.
    showPosition = transform()->localPosition();
}

void PanelMover::setVisible(bool isVisible) {
    // Switches the object alone: the state keeps its value and no move messages are sent.
    gameObject()->setActive(isVisible);
}

void PanelMover::onDestroy() {
    stopRoutine(move_);
    // The wait may belong to an ancestor that outlives this panel, so it has to be stopped
    // explicitly.
    if (engine::Component* host = delayHost_.get()) host->stopRoutine(delayedMove_);
}
