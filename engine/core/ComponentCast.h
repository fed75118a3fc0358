#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// A component as T, or nullptr, without dynamic_cast's walk over type names at every call. Within
// one concrete type the T part sits at a fixed offset from the Component part, so dynamic_cast
// runs once per concrete type and T; later calls look up the offset. Callers mostly ask about one
// concrete type many times in a row (every animal's Animal), so the last answer is kept in front.
template <class T>
T* componentCast(Component& component) {
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    thread_local const std::type_info* lastType = nullptr;
    thread_local std::ptrdiff_t lastOffset = kNotA;
    auto* base = reinterpret_cast<char*>(&component);
    const std::type_info* type = &typeid(component);
    if (type != lastType) {
        const auto [known, fresh] = offsets.try_emplace(type, kNotA);
        if (fresh) {
            if (T* typed = dynamic_cast<T*>(&component))
                known->second = reinterpret_cast<char*>(typed) - base;
        }
        lastType = type;
        lastOffset = known->second;
    }
    return lastOffset == kNotA ? nullptr : reinterpret_cast<T*>(base + lastOffset);
}

template <class T>
const T* componentCast(const Component& component) {
    return componentCast<T>(const_cast<Component&>(component));
}

}  // namespace engine
