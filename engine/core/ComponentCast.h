#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// A component as T, or nullptr, without dynamic_cast's walk over type names at every call. Within
// one concrete type the T part sits at a fixed offset from the Component part, so dynamic_cast
// runs once per concrete type and T; later calls look up the offset.
template <class T>
T* componentCast(Component& component) {
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto* base = reinterpret_cast<char*>(&component);
    const auto [known, fresh] = offsets.try_emplace(&typeid(component), kNotA);
    if (fresh) {
        if (T* typed = dynamic_cast<T*>(&component))
            known->second = reinterpret_cast<char*>(typed) - base;
    }
    return known->second == kNotA ? nullptr : reinterpret_cast<T*>(base + known->second);
}

}  // namespace engine
