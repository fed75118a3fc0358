#include "engine/prefs/PrefStore.h"

#include <utility>

namespace engine {

bool MemoryPrefBackend::commit(const std::vector<PrefChange>& changes) {
    auto next = stored;  // applied to a copy, so a failure part way leaves the old content
    for (const auto& change : changes) {
        if (change.value) {
            next.insert_or_assign(change.key, *change.value);
        } else {
            next.erase(change.key);
        }
    }
    stored = std::move(next);
    return true;
}

}  // namespace engine
