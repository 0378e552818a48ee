#pragma once
// Runs timed sequences and delayed calls. The world ticks it once per frame,
// after the per-frame callbacks; sequences and calls run in the order they
// were started. Owners are opaque keys (the component that started them).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sched/Routine.h"

namespace engine {

using RoutineId = uint64_t;

// One scheduled sequence or delayed call.
struct Task {
    class Scheduler* scheduler = nullptr;
    RoutineId id = 0;
    const void* owner = nullptr;
    std::string name;
    // The outermost coroutine (owned) and the innermost one to resume.
    Routine::Handle root;
    coro::coroutine_handle<> current;
    // A delayed call instead of a coroutine.
    std::function<void()> call;
    WaitKind wait = WaitKind::None;
    double due = 0;
    long waitFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The clock that waits measure against; set by the world at the start of each frame.
    void SetClock(double gameTime, double realTime, long frame);

    // Runs the routine at once up to its first wait. Returns 0 if it ended already.
    RoutineId Start(const void* owner, Routine routine, std::string name = {});
    // Calls `call` once `delay` game seconds have passed (never in this frame).
    RoutineId Invoke(const void* owner, std::string name, float delay, std::function<void()> call);

    void Stop(RoutineId id);
    // Stops the owner's sequences with this name (not its delayed calls).
    void Stop(const void* owner, std::string_view name);
    // Stops all of the owner's sequences (not its delayed calls).
    void StopAll(const void* owner);
    // Cancels the owner's delayed calls with this name, or all of them when name is empty.
    void CancelInvoke(const void* owner, std::string_view name = {});
    // Ends everything the owner started: sequences and delayed calls.
    void Forget(const void* owner);

    bool IsRunning(RoutineId id) const;
    bool IsInvoking(const void* owner, std::string_view name) const;
    // Sequences and delayed calls still pending.
    size_t Count() const;

    // Resumes every sequence whose wait is over and fires due calls.
    void Tick();

    // Used by the awaiters: the clock at the moment of suspension.
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    long Frame() const { return frame; }

private:
    void Resume(Task& task);
    void Finish(Task& task);
    bool IsDue(const Task& task) const;
    void Compact();
    void StopTask(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    RoutineId nextId = 1;
    double gameTime = 0;
    double realTime = 0;
    long frame = 0;
    bool needsCompact = false;
};

}  // namespace engine
