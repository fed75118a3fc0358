#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

// A control's handler calling one operation of a behaviour, as the scene's wiring does: the
// behaviour is held weakly, so a control that outlives it does nothing.
template <class Behaviour, class Operation>
std::function<void()> handlerOf(Behaviour& behaviour, Operation operation) {
    return [target = engine::Ref<Behaviour>(behaviour), op = std::move(operation)] {
        if (Behaviour* alive = target.get())
            op(*alive);
    };
}

// The same for a value-changed list (sliders, drop-down lists): the operation reads the widget
// itself, so the new value is not passed on.
template <class Value, class Behaviour, class Operation>
std::function<void(Value)> changeHandlerOf(Behaviour& behaviour, Operation operation) {
    return [call = handlerOf(behaviour, std::move(operation))](Value) { call(); };
}
