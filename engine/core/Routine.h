#pragma once
// Resumable per-frame routines (C++20 coroutines). A routine belongs to a host component and
// ends, without running the rest of its body, when the host is disabled, deactivated or
// destroyed, or when the host stops its routines. The first step runs inside the call that
// starts it.
//
//   engine::Routine blink(float seconds) {
//       co_await engine::WaitSeconds{seconds};
//       ...
//   }
//   host->startRoutine(blink(0.5f));
//
// Pass routine arguments by value: a coroutine outlives the caller's temporaries.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Until, EndOfFrame };

struct WaitState {
    WaitKind kind = WaitKind::None;
    uint64_t frame = 0; // frame in which the routine suspended (Frame)
    double until = 0;   // time to resume at (ScaledSeconds, RealSeconds)
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// The awaitables. Each records what it waits for; the scheduler decides when to resume.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine; reads as none once the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
