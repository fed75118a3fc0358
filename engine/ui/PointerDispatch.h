#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine::pointer_dispatch {

// The object's active, enabled components of kind T, with handles that tell if one goes away.
template <class T>
std::vector<std::pair<Ref<Component>, T*>> activeComponents(const Object& object) {
    std::vector<std::pair<Ref<Component>, T*>> found;
    for (const auto& c : object.components()) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->isActiveAndEnabled()) {
            found.emplace_back(*c, typed);
        }
    }
    return found;
}

template <class T>
bool hasActive(const Object& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled())
            return true;
    }
    return false;
}

// The object itself or its nearest ancestor with an active component of kind T.
template <class T>
Object* nearestWith(Object* from) {
    for (Object* o = from; o; o = o->parent()) {
        if (hasActive<T>(*o))
            return o;
    }
    return nullptr;
}

// Calls every handler of kind T on the target; a handler removed by an earlier one is skipped.
template <class T>
void send(Object* target, void (T::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target)
        return;
    for (const auto& [alive, handler] : activeComponents<T>(*target)) {
        if (alive)
            (handler->*method)(event);
    }
}

// Sends to the nearest object from `from` upwards that handles T; returns that object.
template <class T>
Ref<Object> bubble(Object* from, void (T::*method)(const PointerEvent&),
                   const PointerEvent& event) {
    const Ref<Object> target = nearestWith<T>(from);
    send(target.get(), method, event);
    return target;
}

}  // namespace engine::pointer_dispatch
