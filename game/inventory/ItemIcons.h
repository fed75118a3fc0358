#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace engine {
class Engine;
}
class Inventory;

// How the item interaction reads and moves item icons. An icon sits in a slot, the slot in the
// slot container and the container in the panel, so an icon's panel is its third ancestor.
namespace item_icons {

engine::Object* panelOf(const engine::Object& icon);
// The Inventory of the icon's panel, or null.
Inventory* inventoryOf(const engine::Object& icon);
// Puts the icon into the slot as its last child, centred.
void moveInto(engine::Object& icon, engine::Object& slot);
// The icon's twin (its ConsumeItem's duplication), or null.
engine::Object* twinOf(const engine::Object& icon);
void destroyTwin(engine::Object& icon);
// Links the icon and its twin both ways; nothing without a twin.
void link(engine::Object& icon, engine::Object* twin);
// A twin of the icon in the main inventory, showing a fresh copy with the same id and amount,
// linked both ways. Null, and no link, when the main inventory has no free slot.
engine::Object* makeTwin(engine::Object& icon, Inventory& mainInventory);

// The player's main inventory: the panel tagged "MainInventory", else the player's (a closed
// panel is not found by its tag).
Inventory* mainInventory(const engine::Engine& engine);
bool hasFreeSlot(const Inventory& panel);

// Twins after a move. A hotbar stack and its twin in the main inventory are one stack seen
// twice: the hotbar icon is shown, the twin is what the save keeps. After a move that touched
// the icon: a pair still in its places (hotbar and main inventory) takes this icon's amount; a
// pair of which this icon has left its place loses the partner, since the icon itself now holds
// the units; and an icon in the hotbar without a twin gets one.
void settleTwin(engine::Object& icon);

}  // namespace item_icons
