#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class Component;
class Log;
class Time;

// Identifies a running task; stays safe to use after the task has ended.
struct TaskId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TaskId, TaskId) = default;
};

// Runs the stepped tasks of every behaviour. A task belongs to its owner: it stops when the owner
// is destroyed or its object leaves the active hierarchy, and with it every pending wait.
class TaskRunner {
public:
    TaskRunner(Time& time, Log& log) : time_(time), log_(log) {}

    // Runs the task up to its first wait at once, then from the frame phases.
    TaskId start(Component& owner, Task task, std::string name);
    void stop(TaskId id);
    void stopAll(const Component& owner);
    bool running(TaskId id) const;
    std::size_t count() const;

    // Resumes every task whose wait is over: frame waits in the frame phase, end-of-frame waits
    // in the end-of-frame phase.
    void resumeFrameWaits();
    void resumeEndOfFrameWaits();

private:
    struct Running {
        TaskId id;
        Ref<Component> owner;
        Task task;
        std::string name;
        bool stopped = false;
    };

    void resumeWhere(bool endOfFrame);
    // Resumes the innermost awaited task; false when the task has ended.
    bool step(Running& running);
    void arm(Task::Handle top);
    bool ready(const TaskWait& wait, bool endOfFrame) const;
    void sweep();

    Time& time_;
    Log& log_;
    // Held by pointer: a task may start another while it runs.
    std::vector<std::unique_ptr<Running>> tasks_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
