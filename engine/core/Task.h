#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/core/Coroutine.h"

namespace engine {

// What a suspended stepped task waits for.
struct TaskWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition, SubTask };
    Kind kind = Kind::None;
    double seconds = 0;       // requested duration, for the two timed kinds
    double until = 0;         // absolute time, set when the wait is armed
    std::uint64_t frame = 0;  // frame in which the task suspended
    bool armed = false;
    std::function<bool()> condition;
    coro::coroutine_handle<> subTask;
};

// A stepped task: a coroutine that waits with co_await nextFrame(), waitSeconds(s),
// waitRealSeconds(s), endOfFrame(), waitUntil(condition), or another Task (run to its end).
// A Task does nothing until it is started by a behaviour (Behaviour::startTask), which owns it.
class Task {
public:
    struct promise_type {
        TaskWait wait;
        coro::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeParent {
                bool await_ready() noexcept { return false; }
                coro::coroutine_handle<> await_suspend(
                    coro::coroutine_handle<promise_type> self) noexcept {
                    auto parent = self.promise().continuation;
                    return parent ? parent : coro::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeParent{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    Handle handle() const { return handle_; }
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a Task runs it inside the awaiting one, which resumes when it has finished.
    auto operator co_await() && noexcept {
        struct SubTaskAwaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            coro::coroutine_handle<> await_suspend(Handle parent) noexcept {
                parent.promise().wait = TaskWait{};
                parent.promise().wait.kind = TaskWait::Kind::SubTask;
                parent.promise().wait.subTask = child;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error)
                    std::rethrow_exception(child.promise().error);
            }
        };
        return SubTaskAwaiter{handle_};
    }

private:
    void reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {

struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter makeWait(TaskWait::Kind kind, double seconds = 0,
                            std::function<bool()> condition = {}) {
    TaskWait wait;
    wait.kind = kind;
    wait.seconds = seconds;
    wait.condition = std::move(condition);
    return WaitAwaiter{std::move(wait)};
}

}  // namespace detail

inline detail::WaitAwaiter nextFrame() {
    return detail::makeWait(TaskWait::Kind::NextFrame);
}
inline detail::WaitAwaiter endOfFrame() {
    return detail::makeWait(TaskWait::Kind::EndOfFrame);
}
// Game seconds: frozen while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(double seconds) {
    return detail::makeWait(TaskWait::Kind::GameSeconds, seconds);
}
// Real seconds: they run on whatever the time scale.
inline detail::WaitAwaiter waitRealSeconds(double seconds) {
    return detail::makeWait(TaskWait::Kind::RealSeconds, seconds);
}
// Checked once a frame, from the next frame on.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return detail::makeWait(TaskWait::Kind::Condition, 0, std::move(condition));
}

}  // namespace engine
