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

// What only some tasks need: a name, or the function of a delayed call.
struct TaskExtra {
    std::string name;
    std::function<void()> call;
};

// One scheduled sequence or delayed call, one cache line: the fields read on
// every frame come first, the rest is touched only when the task is stopped.
struct Task {
    coro::coroutine_handle<> current;  // the innermost coroutine to resume
    double due = 0;
    long waitFrame = 0;
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool isCall = false;  // a delayed call rather than a sequence
    Routine::Handle root;  // the outermost coroutine (owned)
    RoutineId id = 0;
    const void* owner = nullptr;
    std::unique_ptr<TaskExtra> extra;

    std::string_view Name() const { return extra ? std::string_view(extra->name) : std::string_view(); }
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

    // The scheduler whose sequence is running now (used by the awaiters).
    static const Scheduler* Resuming();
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

    Task* NewTask();

    // Tasks live in chunks so that a pass over them reads memory in order.
    std::vector<std::unique_ptr<Task[]>> chunks;
    std::vector<Task*> freeTasks;
    // Live tasks in start order.
    std::vector<Task*> tasks;
    RoutineId nextId = 1;
    double gameTime = 0;
    double realTime = 0;
    long frame = 0;
    bool needsCompact = false;
};

}  // namespace engine
