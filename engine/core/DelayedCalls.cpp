/*
 * Runs named operations once game time reaches their due time. Calls sit in a heap with the next
 * one due at the front, and runDue() takes them from there. Cancelling only empties a call's op;
 * the entry stays until it falls due or dropOrphans() sweeps it out.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

void DelayedCalls::schedule(Component& owner, std::string name, double dueTime,
                            std::function<void()> op) {
    calls_.push_back(
        Call{dueTime, nextOrder_++, Ref<Component>(owner), std::move(name), std::move(op)});
    std::push_heap(calls_.begin(), calls_.end(), later);
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (auto& call : calls_) {
        // Emptied rather than erased, which keeps the heap order intact.
        if (call.owner.get() == &owner && call.name == name)
            call.op = nullptr;
    }
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (auto& call : calls_) {
        if (call.owner.get() == &owner)
            call.op = nullptr;
    }
}

bool DelayedCalls::pending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.op && call.owner.get() == &owner && call.name == name;
    });
}

void DelayedCalls::runDue(double gameTime) {
    // Calls numbered from here on were scheduled by the operations of this run and wait for the
    // next, so an operation that reschedules itself with no delay cannot loop forever.
    const std::uint64_t scheduledBefore = nextOrder_;
    std::vector<Call> deferred;
    while (!calls_.empty() && calls_.front().due <= gameTime) {
        std::pop_heap(calls_.begin(), calls_.end(), later);
        // Taken out before it runs, because its op may schedule more calls and so reallocate the
        // vector.
        Call call = std::move(calls_.back());
        calls_.pop_back();
        if (call.order >= scheduledBefore) {
            deferred.push_back(std::move(call));
            continue;
        }
        if (call.op && call.owner)
            call.op();
    }
    for (auto& call : deferred) {
        calls_.push_back(std::move(call));
        std::push_heap(calls_.begin(), calls_.end(), later);
    }
}

void DelayedCalls::dropOrphans() {
    std::erase_if(calls_, [](const Call& call) { return !call.op || !call.owner; });
    // Erasing from the middle breaks the heap order, so it is rebuilt.
    std::make_heap(calls_.begin(), calls_.end(), later);
}

}  // namespace engine
