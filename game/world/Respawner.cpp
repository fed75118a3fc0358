/*
 * Polls a list of watched spots each frame. A spot whose object reference has gone empty first
 * gets a due time; in a later frame, once that time is reached, its spawn function refills it.
 */
#include "game/world/Respawner.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/world/WorldLookups.h"

void Respawner::watch(engine::Object& current, double seconds, Spawn spawn) {
    engine::Object* parent = current.parent();
    if (!parent) {
        current.engine().log().warning(
            world::kWorldLog,
            "Respawner: \"" + current.name() + "\" has no parent; it never comes back");
        return;
    }
    spots_.push_back(
        {.parent = parent, .current = current, .seconds = seconds, .spawn = std::move(spawn)});
}

void Respawner::onFrame() {
    const double now = engine().time().time();
    for (Spot& spot : spots_) {
        engine::Object* parent = spot.parent.get();
        if (!parent || spot.current)
            continue;
        // With seconds = 30 and the loss noticed at 100, dueAt becomes 130, and the first frame at
        // or after 130 spawns.
        if (spot.dueAt < 0) {
            spot.dueAt = now + spot.seconds;
            continue;
        }
        if (now < spot.dueAt)
            continue;
        spot.current = spot.spawn(*parent);
        spot.dueAt = -1;
    }
}
