/*
 * Compares each step's overlapping pairs with those of the step before and reports the differences
 * as callbacks. update only queues events, enters first and then exits, and dispatch delivers them
 * later. Pairs match whichever way round they are listed. forget must run before a collider goes
 * away, because the remembered pairs are raw pointers that the next update reads.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerHandlers.h"

namespace engine {

namespace {

// Calls every active, enabled handler of one kind on an object.
template <class Handler>
void callHandlers(Object& object, Collider& other, void (Handler::*call)(Collider&)) {
    const auto& components = object.components();
    // Indexing with a fresh size() each turn tolerates a handler that adds or removes components,
    // where an iterator could be left dangling.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* handler = dynamic_cast<Handler*>(c);
        if (handler && c->isActiveAndEnabled() && other.alive())
            (handler->*call)(other);
    }
}

// Tells a collider's side of a pair: its object, and its body's object when that differs.
template <class Handler>
void tell(Collider& self, Collider& other, void (Handler::*call)(Collider&)) {
    // Both targets are looked up before any call, since a handler may destroy self; each reference
    // is tested again before use.
    Ref<Object> own = &self.object();
    Ref<Object> bodyObject;
    if (RigidBody* body = self.attachedBody(); body && &body->object() != &self.object())
        bodyObject = &body->object();
    if (own)
        callHandlers(*own, other, call);
    if (bodyObject)
        callHandlers(*bodyObject, other, call);
}

}  // namespace

TriggerTracker::Key TriggerTracker::keyOf(const Pair& pair) {
    // std::less orders unrelated pointers reliably, which a plain < does not promise.
    const bool ordered = std::less<const Collider*>()(pair.first, pair.second);
    return ordered ? Key{pair.first, pair.second} : Key{pair.second, pair.first};
}

void TriggerTracker::update(const std::vector<Pair>& overlapping) {
    std::unordered_set<Key, KeyHash> nowInside;
    nowInside.reserve(overlapping.size());
    for (const Pair& pair : overlapping) {
        const Key key = keyOf(pair);
        nowInside.insert(key);
        if (!insideKeys_.contains(key))
            events_.push_back({pair.first, pair.second, true});
    }
    for (const Pair& pair : inside_) {
        if (!nowInside.contains(keyOf(pair)))
            events_.push_back({pair.first, pair.second, false});
    }
    inside_ = overlapping;
    insideKeys_ = std::move(nowInside);
}

void TriggerTracker::forget(const Collider& collider) {
    std::erase_if(inside_, [&](const Pair& p) {
        if (p.first != &collider && p.second != &collider)
            return false;
        // Both containers must drop the pair; a key left behind would suppress the enter if the
        // pair came back.
        insideKeys_.erase(keyOf(p));
        return true;
    });
}

void TriggerTracker::dispatch() {
    // Taking the list out first keeps this loop steady if a handler causes new events to be
    // queued.
    const auto events = std::move(events_);
    events_.clear();
    for (const Event& e : events) {
        Collider* first = e.first.get();
        Collider* second = e.second.get();
        if (!first || !second || !first->isActiveAndEnabled() || !second->isActiveAndEnabled())
            continue;
        const auto toBoth = [&](auto call) {
            tell(*first, *second, call);
            // The first call may have destroyed either collider, so both are tested again.
            if (e.first && e.second)
                tell(*e.second, *e.first, call);
        };
        if (e.enter)
            toBoth(&TriggerEnterHandler::onTriggerEnter);
        else
            toBoth(&TriggerExitHandler::onTriggerExit);
    }
}

}  // namespace engine
