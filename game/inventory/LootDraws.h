#pragma once

#include <memory>
#include <optional>

#include "game/core/ItemDataBaseList.h"

namespace engine {
class Engine;
class Terrain;
}  // namespace engine

// What the two loot spawners share: the database draw and the place on the terrain.
namespace loot_draws {

// A random database position from 1 up to but not including the count minus 1; null when that
// position holds no item (a database too short for the range).
std::shared_ptr<Item> drawItem(engine::Engine& engine, const ItemDataBaseList& database);
// The active terrain, or null (logged).
engine::Terrain* activeTerrain(engine::Engine& engine, const char* spawner);
// x and z from 5 to the terrain's size minus 5, both ends included.
float drawX(engine::Engine& engine, const engine::Terrain& terrain);
float drawZ(engine::Engine& engine, const engine::Terrain& terrain);

}  // namespace loot_draws
