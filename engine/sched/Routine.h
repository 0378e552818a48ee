#pragma once
// Timed sequences: a component's member function returning Routine runs across
// frames and waits between its steps.
//
//   engine::Routine Keyboard::Flash() {
//       co_await engine::WaitSeconds(0.1f);   // game seconds; 0 resumes next frame
//       co_await engine::NextFrame();
//       co_await OtherSequence();             // runs to its end, then we go on
//   }
//
// A wait never resumes in the frame in which it began.
#include <utility>

#include "engine/sched/CoroutineCompat.h"

namespace engine {

struct Task;

enum class WaitKind : unsigned char { None, GameSeconds, RealSeconds, Frame };

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        // The scheduled sequence this frame belongs to (shared by nested routines).
        Task* task = nullptr;
        // The routine that awaits this one, resumed when this one ends.
        coro::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a nested step of the awaiting sequence.
    bool await_ready() const noexcept { return !handle; }
    coro::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

// Suspends the sequence until a wait condition holds.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which `seconds` of game time have passed.
inline WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::GameSeconds, seconds}; }
// The same in real time: ignores the time scale (runs while the game is paused).
inline WaitAwaiter WaitRealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds}; }
// Resumes on the next frame.
inline WaitAwaiter NextFrame() { return {WaitKind::Frame, 0}; }

}  // namespace engine
