#pragma once
// The autotest bot: plays the game unattended by sending pointer events straight to on-screen
// buttons and by the session driver's simulated tap. A fake finger glides to each button and
// shows itself raised or pressed, so a person (or a recording) can follow it.
//
// The bot keeps a queue of actions and a countdown that paces them. Whenever the queue runs dry
// it asks the active task of highest priority (the tasks sit on the screens they serve) to queue
// its next few actions. Everything runs on the main thread, once per frame and in delayed steps.

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "foundation/singletons/SingletonComponent.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
} // namespace engine
class AutotestTask;

class AutotestController : public SingletonComponent<AutotestController> {
public:
    using Action = std::function<void()>;

    float startupDelay = 1;
    engine::Handle<AutotestTask> defaulTask;
    engine::Handle<engine::GameObject> fingerMover, fingerUp, fingerDown;
    float actionCountdown = 0;
    bool autotesterActive = false;
    bool didBoot = false;
    bool canActivate = false;

    void bootstrap();
    void bootstrapDidComplete();

    static void resetActionInterval(float time);
    void queueTask(Action action);
    void queueWait();
    void queueLongWait();
    void wait();
    void waitLong();
    void fillWorkQueue();

    // The first active button whose object name matches ignoring letter case, or none (logged).
    engine::Button* getButton(std::string_view buttonName);
    engine::Button* randomButton();
    bool buttonIsShowing(std::string_view buttonName, bool checkParentGroup);
    void downButton(engine::Button* theButton);
    void clickButton(engine::Button* theButton);

    void upFinger();
    void downFinger();
    void activateFinger(bool isActive);
    void moveFingerToPosition(engine::Vector3 end, float time);
    void moveFingerToButton(engine::Button* theButton, float time);
    void dragFingerToPosition(engine::GameObject* objectToDragOn, engine::Vector3 end, float time);
    void pressFingerDownOnButton(engine::Button* theButton);

    void runOneQueueLoop();
    void runCurrentQueue();

    size_t queuedActions() const { return workQueue_.size(); }
    // Takes the first queued action off and runs it; false when there was none.
    bool runNextAction();

    void awake() override;
    void update() override;

private:
    void showFinger(bool pressed);
    engine::Vector3 fingerPosition() const;
    void placeFinger(const engine::Vector3& world);

    std::deque<Action> workQueue_;
    bool idleLogged_ = false;
};
