/*
 * Moves control between the nested coroutines of one timed sequence and records what it waits for.
 * They share one Task: awaiting a routine makes it the task's current coroutine, its end hands
 * control back to the awaiting one, and a wait stores when the Scheduler may resume the current
 * coroutine.
 */
#include "engine/sched/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/sched/Scheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing sequence ends; the frame loop goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log(std::string("timed sequence ended by an error: ") + e.what());
    } catch (...) {
        Log("timed sequence ended by an unknown error");
    }
    // Also keeps FinalAwaiter from resuming the awaiting routine, so an error in a nested routine
    // ends the whole sequence.
    if (task) task->stopped = true;
}

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    Task* task = p.task;
    // When the task is stopped, the no-op handle below returns control to Scheduler::Resume, which
    // then destroys the whole chain.
    if (p.continuation && task && !task->stopped) {
        task->current = p.continuation;
        return p.continuation;
    }
    if (task && !p.continuation) task->finished = true;
    return coro::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

coro::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle.promise();
    child.task = awaiting.promise().task;
    child.continuation = awaiting;
    if (child.task) child.task->current = handle;
    return handle;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    Task* task = h.promise().task;
    if (!task) return;
    const Scheduler* s = Scheduler::Resuming();
    if (!s) return;
    task->current = h;
    task->wait = kind;
    task->waitFrame = s->Frame();
    // A wait of 0.5 begun at game time 2.0 is due at 2.5.
    task->due = (kind == WaitKind::RealSeconds ? s->RealTime() : s->GameTime()) + seconds;
}

}  // namespace engine
