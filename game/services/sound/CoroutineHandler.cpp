/*
 * Wraps an action in a small task that waits for a time or a condition and then calls it, and runs
 * such tasks on the single handler. The static calls check their arguments first and log a warning
 * instead of starting a task that could not work.
 */
#include "game/services/sound/CoroutineHandler.h"

#include <utility>

namespace {

// The parameters are taken by value because the task keeps them across the wait, after the
// caller's own copies may be gone.
engine::Task afterGameSeconds(double seconds, std::function<void()> action) {
    co_await engine::waitSeconds(seconds);
    action();
}

engine::Task runWhen(std::function<void()> action, std::function<bool()> condition) {
    if (!condition())
        co_await engine::waitUntil(condition);
    action();
}

// Returns true when the action is empty and the caller must stop.
bool refuseEmpty(engine::Engine& engine, const std::function<void()>& action) {
    if (action)
        return false;
    engine.log().warning("COROUTINE", "afterWait was given no action");
    return true;
}

}  // namespace

engine::Task afterRealSeconds(double seconds, std::function<void()> action) {
    co_await engine::waitRealSeconds(seconds);
    action();
}

engine::TaskId CoroutineHandler::StartStaticCoroutine(engine::Engine& engine, engine::Task task) {
    return Instance(engine).Start_Coroutine(std::move(task));
}

engine::TaskId CoroutineHandler::Start_Coroutine(engine::Task task) {
    return startTask(std::move(task), std::string(kObjectName));
}

void CoroutineHandler::afterWait(engine::Engine& engine, std::function<void()> action, float delay,
                                 bool realTime) {
    if (refuseEmpty(engine, action))
        return;
    // A delay of -2 becomes 0.
    const double seconds = delay > 0 ? delay : 0.0;  // NaN fails the test too
    StartStaticCoroutine(engine, realTime ? afterRealSeconds(seconds, std::move(action))
                                          : afterGameSeconds(seconds, std::move(action)));
}

void CoroutineHandler::afterWait(engine::Engine& engine, std::function<void()> action,
                                 std::function<bool()> condition) {
    if (refuseEmpty(engine, action))
        return;
    // Calling an empty std::function throws, so it is turned away here, before a task would
    // evaluate it.
    if (!condition) {
        engine.log().warning("COROUTINE", "afterWait was given no condition");
        return;
    }
    StartStaticCoroutine(engine, runWhen(std::move(action), std::move(condition)));
}
