/*
 * Forwards a behaviour's delayed calls and tasks to the engine's shared schedulers, with the
 * behaviour itself as owner, so that one owner's calls or tasks can be cancelled together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

void Behaviour::callLater(std::string name, double delay, std::function<void()> op) {
    Engine& e = engine();
    // The queue works with absolute game times: a delay of 2 asked for at time 10 is due at 12.
    e.delayedCalls().schedule(*this, std::move(name), e.time().time() + delay, std::move(op));
}

void Behaviour::cancelCall(std::string_view name) {
    engine().delayedCalls().cancel(*this, name);
}

bool Behaviour::isCallPending(std::string_view name) const {
    return engine().delayedCalls().pending(*this, name);
}

TaskId Behaviour::startTask(Task task, std::string name) {
    return engine().tasks().start(*this, std::move(task), std::move(name));
}

void Behaviour::stopTask(TaskId id) {
    engine().tasks().stop(id);
}

void Behaviour::stopAllTasks() {
    engine().tasks().stopAll(*this);
}

void Behaviour::registerWithEngine() {
    engine().registerBehaviour(*this);
}

void Behaviour::unregisterFromEngine() {
    engine().delayedCalls().cancelAll(*this);
    engine().unregisterBehaviour(*this);
}

}  // namespace engine
