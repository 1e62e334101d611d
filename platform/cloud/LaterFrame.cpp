/*
 * Queues tasks stamped with the current engine and frame, and runs them from a component that the
 * engine updates. Posting creates that component when the current engine has none; its update
 * takes out the tasks of earlier frames and runs them in posting order. The queue is one static
 * list shared by all engines and has no lock, so use it from the main thread only.
 */
#include "platform/cloud/LaterFrame.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <vector>

namespace platform {
namespace {

struct Task {
    engine::Engine* owner;
    uint64_t postedFrame;
    std::function<void()> run;
};

std::vector<Task>& queue() {
    static std::vector<Task> tasks;
    return tasks;
}

class LaterFramePump : public engine::Component {
public:
    // Remembers the engine it was created under, so the destructor removes that engine's tasks and
    // leaves those of others.
    explicit LaterFramePump() : owner(engine::Engine::current()) {}
    // The engine is going (or the object was removed): its answers have nobody left to reach.
    ~LaterFramePump() override {
        std::erase_if(queue(), [this](const Task& t) { return t.owner == owner; });
    }
    void update() override { LaterFrame::runDue(); }

private:
    engine::Engine* owner;
};

engine::Handle<LaterFramePump>& pump() {
    static engine::Handle<LaterFramePump> handle;
    return handle;
}

engine::Engine*& pumpEngine() {
    static engine::Engine* owner = nullptr;
    return owner;
}

void ensurePump(engine::Engine* current) {
    // With no engine there is nothing to update a pump; the task stays queued until runDue() is
    // called.
    if (current == nullptr) return;
    // A live pump is not enough: it must also belong to this engine, or the new engine's tasks
    // would have no pump of their own.
    if (pump().get() != nullptr && pumpEngine() == current) return;
    auto* object = engine::GameObject::create("PlatformLaterFrame");
    // Must outlive scene changes, since destroying the pump discards the answers still waiting.
    object->setDontDestroyOnLoad(true);
    pump() = object->addComponent<LaterFramePump>();
    pumpEngine() = current;
}

} // namespace

void LaterFrame::post(std::function<void()> task) {
    if (!task) return;
    engine::Engine* current = engine::Engine::current();
    const uint64_t frame = current != nullptr ? engine::Time::frameCount() : 0;
    queue().push_back({current, frame, std::move(task)});
    ensurePump(current);
}

void LaterFrame::runDue() {
    engine::Engine* current = engine::Engine::current();
    // A task posted in frame 7 is kept during frame 7 and runs in frame 8. Without an engine the
    // largest value makes tasks posted without one due immediately.
    const uint64_t frame = current != nullptr ? engine::Time::frameCount() : UINT64_MAX;
    // Tasks may post more; those wait for a later frame, so take the due ones out first.
    std::vector<Task> due;
    std::vector<Task> keep;
    for (Task& task : queue()) {
        if (task.owner != nullptr && task.owner != current) continue; // that engine has gone
        if (task.postedFrame < frame)
            due.push_back(std::move(task));
        else
            keep.push_back(std::move(task));
    }
    // The queue is settled before the first task runs, so a task that posts appends to the live
    // queue and does not disturb the loop below.
    queue() = std::move(keep);
    for (Task& task : due)
        task.run();
}

size_t LaterFrame::pendingCount() {
    return queue().size();
}

} // namespace platform
