#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "engine/core/TaskRunner.h"

// A stepped task that runs the action once after `seconds` of real time, so it comes on time
// while play is paused; start it on the behaviour the action belongs to, which it ends with.
engine::Task afterRealSeconds(double seconds, std::function<void()> action);

// Runs stepped tasks and delayed actions for code that has no scene object of its own to own
// them. Its tasks end with its object, that is with the scene it was made in.
class CoroutineHandler : public engine::Singleton<CoroutineHandler> {
public:
    static constexpr std::string_view kObjectName = "CoroutineHandler";

    // Runs the task on the single handler, made if need be.
    static engine::TaskId StartStaticCoroutine(engine::Engine& engine, engine::Task task);
    engine::TaskId Start_Coroutine(engine::Task task);

    // Runs the action once, `delay` seconds from now: real seconds (running on while the game is
    // paused or slowed) when realTime is set, game seconds otherwise. A delay of 0 or less, or
    // not a number, waits for the next frame.
    static void afterWait(engine::Engine& engine, std::function<void()> action, float delay,
                          bool realTime);
    // Runs the action once, in the first frame in which the condition holds: at once when it
    // already holds, else at the first later frame that finds it true.
    static void afterWait(engine::Engine& engine, std::function<void()> action,
                          std::function<bool()> condition);
};
