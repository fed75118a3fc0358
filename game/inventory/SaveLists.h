#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/SavedKeys.h"

namespace engine {
class Engine;
}

// The shared save lists ("InventoryStorage", "PlayerStorage") as the item interaction writes
// them, in the saved-list format of the inventory.
namespace SaveLists {

// The list at `path`, loaded into the field on first need.
ItemDataBaseList& ensureLoaded(engine::Engine& engine, std::shared_ptr<ItemDataBaseList>& field,
                               std::string_view path);
// The list becomes the items of the container's occupied slots, in slot order.
void refill(ItemDataBaseList& list, const engine::Object* container);
// Stores the list's JSON text under the key and flushes the store.
void write(engine::Engine& engine, const SavedKeys::StringKey& key, const ItemDataBaseList& list);

}  // namespace SaveLists
