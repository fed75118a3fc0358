#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace engine {
class Engine;
}

// Items put into the world from the inventory: the item's world model with a PickUpItem carrying
// the item itself.
namespace world_items {

// The model is made at the world position; an item without a usable model lies there as a bare
// object, so it can still be picked up again.
engine::Object& drop(engine::Engine& engine, std::shared_ptr<Item> item, engine::Vec3 position);
// At the local position of the object tagged "Player" (the origin without a player).
engine::Object& dropBesidePlayer(engine::Engine& engine, std::shared_ptr<Item> item);

}  // namespace world_items
