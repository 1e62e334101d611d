#pragma once
// Runs the routines of every host component, once per frame after update and again at the end
// of the frame for those waiting for it.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now; keeps the routine if it suspended. A host that cannot run
    // routines (inactive, disabled, gone) gets none: the routine is dropped unstarted.
    RoutineHandle start(Component* host, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component* host);
    bool isRunning(RoutineHandle handle) const;

    void runFrameStep();      // after update
    void runEndOfFrameStep(); // after rendering
    void clear();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id;
        Handle<Component> host;
        Routine::Handle coroutine;
        bool cancelled = false; // stopped while its own step was running
    };
    void run(bool endOfFrame);
    // Resumes the entry with this id; drops it when it finished or was stopped meanwhile.
    void resume(uint64_t id);
    void kill(Entry& e);
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    Routine::Handle running_;
};

} // namespace engine
