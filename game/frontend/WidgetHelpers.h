#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Shows or hides a scene object wired to a behaviour; a field the scene left empty is skipped, as
// a missing scene object leaves its step undone.
inline void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

// The same for the object a widget sits on.
template <class Widget>
requires std::derived_from<Widget, engine::Component>
void setShown(const engine::Ref<Widget>& widget, bool shown) {
    if (widget)
        widget->object().setActive(shown);
}
