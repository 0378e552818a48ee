/*
 * Keeps sequences and delayed calls as tasks in start order and, in each Tick, resumes or fires
 * those whose wait is over. Start runs a sequence to its first wait through Resume; the wait
 * stores its due time in the task, measured on the clock SetClock last gave. Ending or stopping a
 * task leads to Finish, which frees its coroutine but leaves the task listed and marked finished.
 * Compact drops such tasks at the end of Tick, so indexes and references into the list hold until
 * then.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>

namespace engine {

// Waits that land within this of their due time count as due, so that a
// 0.1 s wait at 60 frames per second resumes after exactly six frames.
constexpr double DUE_SLACK = 1e-6;

static const Scheduler*& ResumingScheduler() {
    static const Scheduler* resuming = nullptr;
    return resuming;
}

const Scheduler* Scheduler::Resuming() { return ResumingScheduler(); }

Scheduler::~Scheduler() {
    for (auto& task : tasks) {
        if (task->root) task->root.destroy();
    }
}

Task* Scheduler::NewTask() {
    constexpr size_t CHUNK = 512;
    if (freeTasks.empty()) {
        // A chunk stays in place as long as the scheduler lives, so a Task reference stays good
        // while a resumed sequence starts more tasks.
        chunks.push_back(std::make_unique<Task[]>(CHUNK));
        Task* chunk = chunks.back().get();
        // Handed out from the front of the chunk first.
        for (size_t i = CHUNK; i-- > 0;) freeTasks.push_back(&chunk[i]);
    }
    Task* task = freeTasks.back();
    freeTasks.pop_back();
    *task = Task{};
    // Ids count up and are not reused, so an old id cannot match a recycled task; 0 is left to
    // mean no sequence.
    task->id = nextId++;
    tasks.push_back(task);
    return task;
}

void Scheduler::SetClock(double game, double real, long frameIndex) {
    gameTime = game;
    realTime = real;
    frame = frameIndex;
}

RoutineId Scheduler::Start(const void* owner, Routine routine, std::string name) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    Task& started = *NewTask();
    started.owner = owner;
    if (!name.empty()) started.extra = std::make_unique<TaskExtra>(TaskExtra{std::move(name), {}});
    started.root = handle;
    started.current = handle;
    // Must be set before Resume: the awaiters reach the task through the promise.
    handle.promise().task = &started;
    // Like a plain call, the sequence runs at once up to its first wait.
    Resume(started);
    return started.finished ? 0 : started.id;
}

RoutineId Scheduler::Invoke(const void* owner, std::string name, float delay, std::function<void()> call) {
    Task* task = NewTask();
    task->owner = owner;
    task->extra = std::make_unique<TaskExtra>(TaskExtra{std::move(name), std::move(call)});
    task->isCall = true;
    task->wait = WaitKind::GameSeconds;
    // With a delay of 0 the call is due by time at once, but this holds it until a later frame.
    task->waitFrame = frame;
    task->due = gameTime + delay;
    return task->id;
}

void Scheduler::Resume(Task& task) {
    // A sequence may start another one, which nests Resume; putting the outer value back lets the
    // first one's next wait still find its scheduler.
    const Scheduler* outer = std::exchange(ResumingScheduler(), this);
    task.running = true;
    // A wait reached during the resume sets this again; left at None, the task is never due.
    task.wait = WaitKind::None;
    task.current.resume();
    task.running = false;
    ResumingScheduler() = outer;
    if (task.finished || task.stopped) Finish(task);
}

void Scheduler::Finish(Task& task) {
    // Set before the frame is destroyed, so a destructor in it that stops this task again returns
    // early from StopTask.
    task.finished = true;
    needsCompact = true;
    if (task.root) {
        // Destroying the outer frame also destroys any nested routine it awaits.
        Routine::Handle root = std::exchange(task.root, {});
        task.current = {};
        root.destroy();
    }
    task.extra.reset();
}

void Scheduler::StopTask(Task& task) {
    if (task.finished) return;
    task.stopped = true;
    // A sequence that stops itself ends at its next wait.
    if (!task.running) Finish(task);
}

void Scheduler::Stop(RoutineId id) {
    for (auto& task : tasks) {
        if (task->id == id && !task->isCall) StopTask(*task);
    }
}

void Scheduler::Stop(const void* owner, std::string_view name) {
    // Indexed because StopTask can run destructors that start tasks, and growing the vector would
    // break iterators.
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.owner == owner && !task.isCall && task.Name() == name) StopTask(task);
    }
}

void Scheduler::StopAll(const void* owner) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.owner == owner && !task.isCall) StopTask(task);
    }
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
    for (auto& task : tasks) {
        if (task->owner == owner && task->isCall && (name.empty() || task->Name() == name)) StopTask(*task);
    }
}

void Scheduler::Forget(const void* owner) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.owner == owner) StopTask(task);
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    for (const auto& task : tasks) {
        // A sequence that stopped itself but has not yet reached its next wait counts as not
        // running.
        if (task->id == id) return !task->finished && !task->stopped;
    }
    return false;
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
    for (const auto& task : tasks) {
        if (task->owner == owner && task->isCall && !task->finished && (name.empty() || task->Name() == name)) return true;
    }
    return false;
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t->finished; }));
}

bool Scheduler::IsDue(const Task& task) const {
    // A wait begun in frame 10 can be due in frame 11 at the earliest, whatever its time.
    if (frame <= task.waitFrame) return false;
    switch (task.wait) {
        case WaitKind::Frame: return true;
        case WaitKind::GameSeconds: return gameTime + DUE_SLACK >= task.due;
        case WaitKind::RealSeconds: return realTime + DUE_SLACK >= task.due;
        case WaitKind::None: return false;
    }
    return false;
}

void Scheduler::Tick() {
    // Sequences started during this pass ran to their first wait already and
    // are not due before the next frame, so the snapshot size is enough.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks[i];
        if (task.finished || !IsDue(task)) continue;
        if (task.isCall) {
            // Finish destroys the stored function, so it is moved out first. The task is finished
            // before the call runs, so IsInvoking no longer counts it and the call can schedule
            // itself again under the same name.
            std::function<void()> call = std::move(task.extra->call);
            Finish(task);
            call();
        } else {
            Resume(task);
        }
    }
    Compact();
}

void Scheduler::Compact() {
    if (!needsCompact) return;
    needsCompact = false;
    size_t kept = 0;
    // Moves live tasks forward in place, keeping start order: A, B, C with B finished becomes A,
    // C, and B goes to the free list.
    for (Task* task : tasks) {
        if (!task->finished) {
            tasks[kept++] = task;
            continue;
        }
        task->extra.reset();
        freeTasks.push_back(task);
    }
    tasks.resize(kept);
}

}  // namespace engine
