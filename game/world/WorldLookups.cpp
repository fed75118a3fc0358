/*
 * Finds shared scene pieces on request and stores none of them here, so callers must be ready for
 * null each time.
 */
#include "game/world/WorldLookups.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/PlayerInventory.h"

namespace world {

Inventory* mainInventory(engine::Engine& engine) {
    return PlayerInventory::mainInventoryOf(engine);
}

GameController* gameController(engine::Engine& engine) {
    return engine.findOfType<GameController>(true);
}

engine::Image* fireControlGauge(engine::Engine& engine, std::size_t overlay) {
    // Each step passes a null on, so a missing button, overlay child or gauge child ends in a null
    // result instead of a dereference.
    engine::Object* fire = engine.findByName("Button-Fire");
    engine::Object* tool = fire ? fire->child(overlay) : nullptr;
    engine::Object* gauge = tool ? tool->child(0) : nullptr;
    return gauge ? gauge->get<engine::Image>() : nullptr;
}

void setChildActive(engine::Object* parent, std::size_t index, bool active) {
    if (engine::Object* child = parent ? parent->child(index) : nullptr)
        child->setActive(active);
}

}  // namespace world
