#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An event, often class-wide: callbacks called in the order they subscribed. A callback may
// subscribe or unsubscribe while the event is raised; new ones wait for the next raise, removed
// ones are skipped.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    // Names one subscription for unsubscribe; 0 is never handed out.
    using Subscription = std::uint64_t;

    Subscription subscribe(Callback callback) {
        entries_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    void unsubscribe(Subscription id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    void raise(Args... args) const {
        // A copy, so callbacks that change the list neither move it under us nor get skipped.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (subscribed(entry.id))
                entry.callback(args...);
        }
    }

private:
    struct Entry {
        Subscription id;
        Callback callback;
    };
    bool subscribed(Subscription id) const {
        for (const Entry& entry : entries_) {
            if (entry.id == id)
                return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
    Subscription nextId_ = 1;
};

}  // namespace engine
