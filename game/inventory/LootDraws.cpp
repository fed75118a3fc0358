/*
 * Picks a random database item for a loot spawner and a random place on the terrain for it. The
 * coordinate draws need a terrain, so the caller has to test activeTerrain's result for null
 * first.
 */
#include "game/inventory/LootDraws.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "game/inventory/InventoryLog.h"

namespace loot_draws {

namespace {

// Keeps loot off the border: a side of 100 gives coordinates from 5 to 95.
constexpr float kEdgeMargin = 5.0f;

}  // namespace

std::shared_ptr<Item> drawItem(engine::Engine& engine, const ItemDataBaseList& database) {
    const int count = static_cast<int>(database.itemList.size());
    // With 10 entries the draw falls on positions 1 to 8.
    const int index = engine.random().range(1, count - 1);
    if (index >= count)
        return nullptr;
    return database.itemList[static_cast<std::size_t>(index)];
}

engine::Terrain* activeTerrain(engine::Engine& engine, const char* spawner) {
    auto* terrain = engine.findOfType<engine::Terrain>();
    if (!terrain)
        engine.log().warning(kInventoryLog,
                             std::string(spawner) + ": no active terrain to place loot on");
    return terrain;
}

float drawX(engine::Engine& engine, const engine::Terrain& terrain) {
    return engine.random().range(kEdgeMargin, terrain.sizeX() - kEdgeMargin);
}

float drawZ(engine::Engine& engine, const engine::Terrain& terrain) {
    return engine.random().range(kEdgeMargin, terrain.sizeZ() - kEdgeMargin);
}

}  // namespace loot_draws
