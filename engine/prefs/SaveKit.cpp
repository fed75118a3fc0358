/*
 * Scans the persistent scene's roots in order and returns the first SaveKit still alive, or
 * nullptr.
 */
#include "engine/prefs/SaveKit.h"

#include "engine/core/Engine.h"

namespace engine {

SaveKit* SaveKit::of(Engine& engine) {
    const Scene& kept = engine.persistentScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) {
        if (auto* kit = kept.root(i)->get<SaveKit>(); kit && kit->alive())
            return kit;
    }
    return nullptr;
}

}  // namespace engine
