#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// One operation of a behaviour, run once after a delay in game time. The queue is ordered by due
// time; a call whose owner is gone (destroyed, or its scene unloaded) is dropped, never run.
class DelayedCalls {
public:
    void schedule(Component& owner, std::string name, double dueTime, std::function<void()> op);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view name) const;
    std::size_t size() const { return calls_.size(); }

    // Runs the calls due at this game time, in due order (ties in scheduling order). Calls
    // scheduled while this runs wait for the next frame even when already due.
    void runDue(double gameTime);
    // Forgets calls whose owners are gone; done after a scene change.
    void dropOrphans();

private:
    struct Call {
        double due;
        std::uint64_t order;
        Ref<Component> owner;
        std::string name;
        std::function<void()> op;
    };
    static bool later(const Call& a, const Call& b) {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }

    std::vector<Call> calls_;  // a min-heap on (due, order)
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
