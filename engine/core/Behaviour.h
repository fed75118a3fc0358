#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/TaskRunner.h"

namespace engine {

// A component with game logic: a start step once before its first frame step, a frame step every
// frame while it is active and enabled, delayed calls of its operations by name, and stepped tasks.
class Behaviour : public Component {
public:
    // Runs op once, `delay` game seconds from now; dropped with this behaviour.
    void callLater(std::string name, double delay, std::function<void()> op);
    void cancelCall(std::string_view name);
    bool isCallPending(std::string_view name) const;

    // Starts a stepped task owned by this behaviour; it runs up to its first wait at once.
    TaskId startTask(Task task, std::string name = "task");
    void stopTask(TaskId id);
    void stopAllTasks();

    bool started() const { return started_; }

protected:
    virtual void onStart() {}
    virtual void onFrame() {}

private:
    friend class Engine;

    void registerWithEngine() override;
    void unregisterFromEngine() override;
    void stopOwnTasks() override { stopAllTasks(); }

    bool started_ = false;
    // Position in the engine's list of behaviours, or npos when not listed.
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
