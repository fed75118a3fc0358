#pragma once

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Components of the few kinds that are looked up every frame (the event system), kept by kind
// from their creation to their destroy, so finding one scans no scene.
class SignedIn {
public:
    void add(std::type_index kind, Component& component) { byKind_[kind].push_back(&component); }
    void remove(std::type_index kind, const Component& component) {
        auto it = byKind_.find(kind);
        if (it == byKind_.end())
            return;
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), &component), list.end());
    }
    const std::vector<Component*>& of(std::type_index kind) const {
        static const std::vector<Component*> kNone;
        auto it = byKind_.find(kind);
        return it == byKind_.end() ? kNone : it->second;
    }

private:
    std::unordered_map<std::type_index, std::vector<Component*>> byKind_;
};

}  // namespace engine
