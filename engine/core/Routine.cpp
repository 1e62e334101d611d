/*
 * Carries out the suspending half of the awaitables: each one writes a WaitState into the
 * coroutine's promise, which RoutineScheduler::run reads to decide when to resume. The rest
 * manages ownership of the coroutine frame and ends a routine that throws.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends; the frame goes on.
    try {
        // Rethrowing gives access to the exception's type. As nothing escapes, the coroutine goes
        // on to its final suspend point and reads as done.
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("[Routine] ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("[Routine] ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::Frame, Time::frameCount(), 0, {}};
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    // Stores a deadline, not a duration: 0.5 seconds awaited at time 5.0 gives 5.5.
    h.promise().wait = {WaitKind::ScaledSeconds, Time::frameCount(), Time::timeAsDouble() + seconds, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {
        WaitKind::RealSeconds, Time::frameCount(), Time::realtimeSinceStartup() + seconds, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    // Reached only if await_ready found the condition false.
    h.promise().wait = {WaitKind::Until, Time::frameCount(), 0, condition};
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::EndOfFrame, Time::frameCount(), 0, {}};
}

} // namespace engine
