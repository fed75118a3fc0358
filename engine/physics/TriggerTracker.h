#pragma once

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

// Turns each step's overlapping trigger pairs into enter and exit calls: enter when a pair first
// shows up, exit when it is gone, nothing while it stays.
class TriggerTracker {
public:
    struct Pair {
        Collider* first;
        Collider* second;
    };

    // This step's overlapping pairs, in the order the step found them.
    void update(const std::vector<Pair>& overlapping);
    // Drops the pairs of a collider that leaves the world, without an exit.
    void forget(const Collider& collider);
    // Makes the calls found by the last update. Handlers may destroy or disable anything.
    void dispatch();

private:
    struct Key {
        const Collider* low;
        const Collider* high;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const Collider*>()(k.low) * 31 + std::hash<const Collider*>()(k.high);
        }
    };
    static Key keyOf(const Pair& pair);

    struct Event {
        Ref<Collider> first;
        Ref<Collider> second;
        bool enter;
    };

    // Safe as raw pointers: a collider's pairs are forgotten when it leaves the world.
    std::vector<Pair> inside_;
    std::unordered_set<Key, KeyHash> insideKeys_;
    std::vector<Event> events_;
};

}  // namespace engine
