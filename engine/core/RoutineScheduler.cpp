/*
 * Owns the started coroutines and resumes each when its recorded wait is over. start() runs the
 * first step at once, and the two frame steps share run() for the later ones. Steps can call back
 * into the scheduler, so depth_ counts the nesting and finished entries are erased only when it is
 * 0. Until then they stay in the list with an empty coroutine handle.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    clear();
}

void RoutineScheduler::clear() {
    // Destroying a coroutine runs the destructors of its locals. With the list moved out first,
    // calls they make into the scheduler do not touch the entries being walked.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e.coroutine) e.coroutine.destroy();
}

RoutineHandle RoutineScheduler::start(Component* host, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (host == nullptr || !host->isActiveAndEnabled()) {
        // The coroutine suspends before its body, so none of the body has run. Ownership was
        // released above, so it has to be destroyed by hand.
        h.destroy();
        return {};
    }
    uint64_t id = nextId_++;
    entries_.push_back({id, Handle<Component>(host), h});
    ++depth_;
    resume(id);
    --depth_;
    // Read before the erase. A routine that finished or was stopped in its first step yields an
    // empty handle.
    bool running = isRunning({id});
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
    return running ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::kill(Entry& e) {
    if (!e.coroutine) return;
    // A coroutine may be destroyed only while suspended, so the one executing now is just marked
    // and resume() destroys it afterwards.
    if (e.coroutine == running_) {
        e.cancelled = true; // destroyed once its step returns
        return;
    }
    e.coroutine.destroy();
    e.coroutine = {};
}

void RoutineScheduler::resume(uint64_t id) {
    auto find = [this, id]() -> Entry* {
        for (auto& e : entries_)
            if (e.id == id) return &e;
        return nullptr;
    };
    Entry* e = find();
    if (e == nullptr || !e->coroutine || e->cancelled) return;
    Routine::Handle h = e->coroutine;
    // Steps nest when a routine starts another, so the outer one is put back afterwards.
    Routine::Handle outer = running_;
    running_ = h;
    // Drops the previous wait, including any condition it held, so that a stale one cannot decide
    // the next resume.
    h.promise().wait = {};
    h.resume();
    running_ = outer;
    e = find(); // the step may have started routines and moved the list
    if (e == nullptr) return;
    if (h.done() || e->cancelled) {
        h.destroy();
        e->coroutine = {};
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : entries_)
        if (e.id == handle.id) kill(e);
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

void RoutineScheduler::stopAll(const Component* host) {
    if (host == nullptr) return;
    // Matches by object id, so no handle has to be resolved.
    ObjectId hostId = host->id();
    for (auto& e : entries_)
        if (e.host.id() == hostId) kill(e);
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (auto& e : entries_)
        if (e.id == handle.id && e.coroutine && !e.cancelled) return true;
    return false;
}

void RoutineScheduler::runFrameStep() {
    run(false);
}
void RoutineScheduler::runEndOfFrameStep() {
    run(true);
}

void RoutineScheduler::run(bool endOfFrame) {
    const uint64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::realtimeSinceStartup();
    // Keeps stop() and stopAll() calls made by a step from erasing entries, which would shift the
    // positions this loop walks.
    ++depth_;
    // Routines started while this runs are appended and wait for the next pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.coroutine || e.cancelled) continue;
        Component* host = e.host.get();
        if (host == nullptr || !host->isActiveAndEnabled()) {
            kill(e);
            continue;
        }
        const WaitState& w = e.coroutine.promise().wait;
        bool ready = false;
        if (endOfFrame) {
            ready = w.kind == WaitKind::EndOfFrame;
        } else {
            switch (w.kind) {
            case WaitKind::None:
            case WaitKind::Frame:
                // A routine that suspended during update of frame 10 meets this pass in the same
                // frame. The comparison holds it back until frame 11.
                ready = frame > w.frame;
                break;
            case WaitKind::ScaledSeconds:
                // Even a wait of zero seconds takes until the next frame. With a deadline of 5.5,
                // a pass at 5.4 skips the routine and one at 5.6 resumes it.
                ready = frame > w.frame && now >= w.until;
                break;
            case WaitKind::RealSeconds:
                ready = frame > w.frame && realNow >= w.until;
                break;
            case WaitKind::Until:
                // There is no frame test here, so a condition that has become true can resume the
                // routine in the frame it suspended in.
                ready = w.condition && w.condition();
                break;
            case WaitKind::EndOfFrame:
                ready = false;
                break;
            }
        }
        if (ready) resume(e.id);
    }
    --depth_;
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

} // namespace engine
