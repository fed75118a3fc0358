/*
 * Runs coroutine tasks from two phases of a frame. Starting a task runs it to its first wait.
 * After that, each phase walks the list, finds the innermost task of each await chain, tests that
 * task's wait and resumes it once the wait is over. If the task then waits again, the new wait is
 * armed with the current frame and, for timed waits, a due time. Stopping only marks an entry;
 * marked entries are erased at the end of a pass.
 */
#include "engine/core/TaskRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

Task::Handle innermost(Task::Handle top) {
    Task::Handle leaf = top;
    while (leaf.promise().wait.kind == TaskWait::Kind::SubTask && leaf.promise().wait.subTask &&
           !leaf.promise().wait.subTask.done()) {
        // The wait holds an untyped handle. Rebuilding the typed one is valid because the Task
        // awaiter stores only Task handles there.
        leaf = Task::Handle::from_address(leaf.promise().wait.subTask.address());
    }
    return leaf;
}

}  // namespace

TaskId TaskRunner::start(Component& owner, Task task, std::string name) {
    if (!task.valid())
        return {};
    auto running = std::make_unique<Running>();
    running->id = TaskId{nextId_++};
    running->owner = Ref<Component>(owner);
    running->task = std::move(task);
    running->name = std::move(name);
    const TaskId id = running->id;
    // Listed before the first step, so a stopAll for the owner made during that step reaches this
    // task too.
    tasks_.push_back(std::move(running));
    // Look the task up again: stepping may start further tasks and grow the list.
    Running* self = tasks_.back().get();
    // A task that ends in its first step still gets an id, for which running() is false.
    if (!step(*self))
        self->stopped = true;
    return id;
}

// Marks without erasing: the task may be stopping itself, and erasing it would destroy a coroutine
// that is still executing.
void TaskRunner::stop(TaskId id) {
    for (auto& t : tasks_) {
        if (t->id == id)
            t->stopped = true;
    }
}

void TaskRunner::stopAll(const Component& owner) {
    for (auto& t : tasks_) {
        if (t->owner.get() == &owner)
            t->stopped = true;
    }
}

bool TaskRunner::running(TaskId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->stopped && t->owner; });
}

std::size_t TaskRunner::count() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped && t->owner; }));
}

void TaskRunner::resumeFrameWaits() {
    resumeWhere(false);
}
void TaskRunner::resumeEndOfFrameWaits() {
    resumeWhere(true);
}

void TaskRunner::resumeWhere(bool endOfFrame) {
    // Tasks started during this pass have already run to their first wait; leave them be.
    const std::size_t existing = tasks_.size();
    // Indexes rather than iterators, since a step may start tasks and reallocate the list.
    for (std::size_t i = 0; i < existing; ++i) {
        Running& t = *tasks_[i];
        if (t.stopped)
            continue;
        // Tested before ready(), because a wait condition is caller code that may use the owner.
        if (!t.owner) {
            t.stopped = true;
            continue;
        }
        if (!ready(innermost(t.task.handle()).promise().wait, endOfFrame))
            continue;
        if (!step(t))
            t.stopped = true;
    }
    sweep();
}

// A sub-task that finishes hands control straight to its awaiting parent, so one resume can run up
// through several levels. The end is therefore tested on the top task, not on the leaf.
bool TaskRunner::step(Running& running) {
    Task::Handle leaf = innermost(running.task.handle());
    leaf.resume();
    Task::Handle top = running.task.handle();
    if (top.done()) {
        // A sub-task's exception is rethrown in the parent awaiting it, so only one left uncaught
        // by the whole chain arrives here.
        if (top.promise().error) {
            try {
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& e) {
                log_.error("TASK", "task '" + running.name + "' ended with an error: " + e.what());
            } catch (...) {
                log_.error("TASK", "task '" + running.name + "' ended with an unknown error");
            }
        }
        return false;
    }
    arm(top);
    return true;
}

void TaskRunner::arm(Task::Handle top) {
    TaskWait& wait = innermost(top).promise().wait;
    if (wait.armed)
        return;
    wait.armed = true;
    wait.frame = time_.frameCount();
    // With time() at 12.0, waitSeconds(1.5) is due at 13.5; a time scale of 0 holds time() still,
    // and the task with it.
    if (wait.kind == TaskWait::Kind::GameSeconds)
        wait.until = time_.time() + wait.seconds;
    if (wait.kind == TaskWait::Kind::RealSeconds)
        wait.until = time_.realTime() + wait.seconds;
}

bool TaskRunner::ready(const TaskWait& wait, bool endOfFrame) const {
    using Kind = TaskWait::Kind;
    // No frame check here: an end-of-frame wait begun earlier in a frame ends in that same frame.
    if (endOfFrame)
        return wait.kind == Kind::EndOfFrame;
    if (wait.kind == Kind::EndOfFrame)
        return false;
    // Every frame wait resumes in a later frame than the one it began in.
    if (time_.frameCount() <= wait.frame)
        return false;
    switch (wait.kind) {
        case Kind::GameSeconds:
            return time_.time() >= wait.until;
        case Kind::RealSeconds:
            return time_.realTime() >= wait.until;
        case Kind::Condition:
            // An empty condition counts as met; calling an empty std::function would throw.
            return !wait.condition || wait.condition();
        default:
            return true;
    }
}

void TaskRunner::sweep() {
    std::erase_if(tasks_, [](const auto& t) { return t->stopped; });
}

}  // namespace engine
