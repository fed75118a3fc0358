#pragma once

namespace engine {
class Engine;
}

// Registers the item data assets with the engine's resources, each read from the text asset of
// the same path on first load: "ItemDatabase" (ItemDataBaseList), "BlueprintDatabase",
// "InputManager", and the two save lists "InventoryStorage" and "PlayerStorage", which start
// empty. A missing or damaged file is logged and gives an empty list (default bindings); a
// damaged record is logged and left out. The file formats are described in docs/items.md.
void registerItemAssets(engine::Engine& engine);
