/*
 * Paces a queue of actions with one countdown and turns them into pointer events and a moving
 * finger. Once booted and active, update runs the countdown down each frame; below zero it runs
 * one action, refills an empty queue from the active tasks and makes sure a new wait is set.
 * Gestures don't block: they start delayed steps and return, so whoever queues them must leave
 * enough time before the next action. runOneQueueLoop instead fills the queue once and drains it
 * in a routine.
 */
#include "devtools/autotest/AutotestController.h"

#include "devtools/autotest/AutotestTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventHandlers.h"
#include "engine/core/ui/EventSystem.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/remotelog/TWebDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/menu/MenuController.h"

namespace {

// A pointer event as the current event system would make one.
engine::PointerEventData freshPointer(engine::Vector2 position = {0, 0}) {
    engine::PointerEventData data;
    data.pointerId = engine::EventSystem::kSyntheticPointer;
    data.position = position;
    data.pressPosition = position;
    return data;
}

// Pass the host by pointer: the routine ends with it.
engine::Routine runQueue(AutotestController* self) {
    co_await engine::WaitSeconds{self->actionCountdown};
    for (;;) {
        // Cleared before each action so that only a wait set by that action counts; otherwise an
        // action that sets none would be followed by the previous wait again.
        self->actionCountdown = 0;
        if (!self->runNextAction()) co_return;
        co_await engine::WaitFrame{};
        co_await engine::WaitSeconds{self->actionCountdown};
    }
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

} // namespace

void AutotestController::awake() {
    if (engine::GameObject* finger = fingerMover.get()) finger->setActive(false);
}

void AutotestController::bootstrap() {
    TWebDebug::SetGameName("BrassHollow");
}

void AutotestController::bootstrapDidComplete() {
    autotesterActive = false;
    if (EnvironmentController::boolForKey(kAutoTestingModeKey)) {
        // The back-quote toggle in update needs this flag, so outside auto-testing mode this
        // start-up leaves the key without effect.
        canActivate = true;
        autotesterActive = true;
        TDebug::LogGreen("[AUTOPLAYER] I'M ALIVE!! (autoplayer is active)");
    }
    resetActionInterval(startupDelay);
    didBoot = true;
}

void AutotestController::resetActionInterval(float time) {
    if (AutotestController* bot = instanceIfPresent()) bot->actionCountdown = time;
}

void AutotestController::queueTask(Action action) {
    workQueue_.push_back(std::move(action));
}

void AutotestController::queueWait() {
    // A wait is an action too: running it returns at once and only sets the countdown, which holds
    // back whatever is queued behind it.
    queueTask([this] { wait(); });
}

void AutotestController::queueLongWait() {
    queueTask([this] { waitLong(); });
}

void AutotestController::wait() {
    resetActionInterval(engine::Random::range(0.25f, 0.4f));
}

void AutotestController::waitLong() {
    resetActionInterval(engine::Random::range(3.25f, 5.4f));
}

// The fallback stays out of the contest and queues after the winner, or alone when there is none.
// On a tie the earlier task wins: priorities 2, 5, 5 pick the second. As the bar starts at -1, a
// task with a negative priority is not picked.
void AutotestController::fillWorkQueue() {
    AutotestTask* fallback = defaulTask.get();
    AutotestTask* best = nullptr;
    int bestPriority = -1;
    for (AutotestTask* task : AutotestTask::activeTasks()) {
        if (task == fallback) continue;
        if (task->priority > bestPriority) {
            best = task;
            bestPriority = task->priority;
        }
    }
    if (best) best->queueTasks();
    if (fallback) fallback->queueTasks();
    // A screen that carries no task leaves the bot standing there for good: say so once, naming
    // the screen, so the gap is found in the run's log rather than by watching it idle.
    if (!best && !fallback && !idleLogged_)
        TDebug::LogOrange("[AUTOTEST] No task on screen: " + MenuController::currentUI());
    // Cleared as soon as a task turns up, so the next idle stretch is logged again.
    idleLogged_ = !best && !fallback;
}

engine::Button* AutotestController::getButton(std::string_view buttonName) {
    for (engine::Button* button : engine::findObjectsOfType<engine::Button>())
        if (sameName(button->gameObject()->name(), buttonName)) return button;
    TDebug::LogOrange("[AUTOTEST] CANNOT FIND BUTTON: " + std::string(buttonName));
    return nullptr;
}

engine::Button* AutotestController::randomButton() {
    const std::vector<engine::Button*> all = engine::findObjectsOfType<engine::Button>();
    if (all.empty()) return nullptr;
    return all[static_cast<size_t>(engine::Random::range(0, static_cast<int>(all.size())))];
}

bool AutotestController::buttonIsShowing(std::string_view buttonName, bool /*checkParentGroup*/) {
    return getButton(buttonName) != nullptr;
}

void AutotestController::downButton(engine::Button* theButton) {
    if (!theButton) return;
    engine::PointerEventData data = freshPointer();
    engine::events::execute<engine::PointerDownHandler>(
        theButton->gameObject(), [&](engine::PointerDownHandler& h) { h.onPointerDown(data); });
}

void AutotestController::clickButton(engine::Button* theButton) {
    if (!theButton) return;
    TDebug::LogGreen("[AUTOPLAYER] click button: " + theButton->gameObject()->name());
    engine::PointerEventData data = freshPointer();
    engine::events::execute<engine::PointerClickHandler>(
        theButton->gameObject(), [&](engine::PointerClickHandler& h) { h.onPointerClick(data); });
}

void AutotestController::showFinger(bool pressed) {
    if (engine::GameObject* finger = fingerMover.get()) finger->setActive(true);
    if (engine::GameObject* up = fingerUp.get()) up->setActive(!pressed);
    if (engine::GameObject* down = fingerDown.get()) down->setActive(pressed);
}

void AutotestController::upFinger() {
    showFinger(false);
}

void AutotestController::downFinger() {
    showFinger(true);
}

void AutotestController::activateFinger(bool isActive) {
    if (engine::GameObject* finger = fingerMover.get()) finger->setActive(isActive);
}

engine::Vector3 AutotestController::fingerPosition() const {
    engine::GameObject* finger = fingerMover.get();
    return finger ? finger->transform()->position() : engine::Vector3{0, 0, 0};
}

void AutotestController::placeFinger(const engine::Vector3& world) {
    if (engine::GameObject* finger = fingerMover.get()) finger->transform()->setPosition(world);
}

void AutotestController::moveFingerToPosition(engine::Vector3 end, float time) {
    upFinger();
    // Taken once, before the glide: each step blends from this fixed start, so going from x 100 to
    // 300 a t of 0.25 gives 150.
    const engine::Vector3 start = fingerPosition();
    AnimationHelper::lerpMe(this, time,
                            [this, start, end](float t) { placeFinger(start + (end - start) * t); });
}

void AutotestController::moveFingerToButton(engine::Button* theButton, float time) {
    if (!theButton) return;
    moveFingerToPosition(theButton->transform()->position(), time);
}

// The drag starts where the finger stands, so the finger has to be at the object before the call;
// moveScrollView glides it there first.
void AutotestController::dragFingerToPosition(engine::GameObject* objectToDragOn, engine::Vector3 end,
                                              float time) {
    downFinger();
    const engine::Vector3 start = fingerPosition();
    // Shared by the step and end callbacks, which outlive this call, so that one event carries the
    // position from step to step.
    auto data = std::make_shared<engine::PointerEventData>(freshPointer({start.x, start.y}));
    engine::Handle<engine::GameObject> target(objectToDragOn);
    engine::events::execute<engine::BeginDragHandler>(
        objectToDragOn, [&](engine::BeginDragHandler& h) { h.onBeginDrag(*data); });
    const engine::AnimationCurve& curve = AnimationHelper::instance()
                                              ? AnimationHelper::instance()->easeInEaseOut
                                              : engine::AnimationCurve::linear(0, 0, 1, 1);
    AnimationHelper::lerpMe(
        this, time,
        [this, start, end, data, target](float c) {
            const engine::Vector3 p = start + (end - start) * c;
            placeFinger(p);
            // Needs the old position, so it comes before the overwrite: moving from x 100 to 130
            // gives a delta of 30.
            data->delta = engine::Vector2{p.x, p.y} - data->position;
            data->position = {p.x, p.y};
            engine::events::execute<engine::DragHandler>(target.get(),
                                                         [&](engine::DragHandler& h) { h.onDrag(*data); });
        },
        [this, end, data, target] {
            // Set outright, so the drag ends on the exact target whatever the last step's value
            // was.
            placeFinger(end);
            data->position = {end.x, end.y};
            engine::events::execute<engine::EndDragHandler>(
                target.get(), [&](engine::EndDragHandler& h) { h.onEndDrag(*data); });
            upFinger();
        },
        curve);
}

// Counted from the call, the glide ends at 0.14 s, the press falls at 0.15 s, the click at 0.25 s
// and the finger lifts at 0.35 s; the inner delays start at the press. The button is looked up
// again before the press and the click, since it may have gone by then, even through the press
// itself.
void AutotestController::pressFingerDownOnButton(engine::Button* theButton) {
    if (!theButton) return;
    upFinger();
    moveFingerToButton(theButton, 0.14f);
    engine::Handle<engine::Button> button(theButton);
    AnimationHelper::playAfterDelay(this, 0.15f, [this, button] {
        downFinger();
        if (!button.get()) return;
        downButton(button.get());
        AnimationHelper::playAfterDelay(this, 0.1f, [this, button] {
            if (engine::Button* b = button.get()) clickButton(b);
        });
        AnimationHelper::playAfterDelay(this, 0.2f, [this] { upFinger(); });
    });
}

bool AutotestController::runNextAction() {
    if (workQueue_.empty()) return false;
    // Taken off the queue before it runs, so the action may queue more or run the next one without
    // meeting itself again. An empty action is dropped but still counts as run.
    Action next = std::move(workQueue_.front());
    workQueue_.pop_front();
    if (next) next();
    return true;
}

void AutotestController::update() {
    if (!didBoot) return;
    if (canActivate && engine::Input::getKeyUp(engine::KeyCode::BackQuote)) {
        autotesterActive = !autotesterActive;
        if (autotesterActive) {
            TDebug::LogLtBlue("[AUTOTEST] activate from keyboard");
            upFinger();
            if (engine::GameObject* finger = fingerMover.get())
                finger->transform()->setLocalPosition({0, 0, 0});
        } else {
            TDebug::LogLtBlue("[AUTOTEST] deactivate from keyboard");
            activateFinger(false);
        }
        return;
    }
    if (!autotesterActive) return;
    actionCountdown -= engine::Time::deltaTime();
    if (actionCountdown >= 0) return;
    runNextAction();
    if (workQueue_.empty()) fillWorkQueue();
    // Still below zero means that neither the action nor the refill set a wait. Half a second then
    // applies, which also keeps an idle bot from asking for tasks every frame; a wait of 0.3 s set
    // by the action stays.
    if (actionCountdown < 0) actionCountdown = 0.5f;
}

// Doesn't look at autotesterActive, so one round can be played with the bot switched off; the
// routine ends when the queue is empty.
void AutotestController::runOneQueueLoop() {
    fillWorkQueue();
    runCurrentQueue();
}

void AutotestController::runCurrentQueue() {
    startRoutine(runQueue(this));
}
