#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Item.h"

// How the inventory rules read a slot.
namespace slot_icons {

// The icon a slot holds: its first child that is not being destroyed, or null. A destroyed icon
// stays a child until the end of the frame, but its slot already counts as empty.
engine::Object* iconIn(const engine::Object& slot);
// The item the slot's icon shows, or null.
std::shared_ptr<Item> itemIn(const engine::Object& slot);
// The item an icon shows, or null (no icon, or no ItemOnObject on it).
std::shared_ptr<Item> itemOf(const engine::Object* icon);
// The items of a slot container's occupied slots, in slot order; none without a container.
std::vector<std::shared_ptr<Item>> itemsOfSlots(const engine::Object* container);
// Puts a UI object's pivot on its parent's pivot (local position zero).
void centreInParent(engine::Object& object);
// Gives a UI object a square size; nothing for a missing object or one without a rectangle.
void setSquareSize(engine::Object* object, float side);

}  // namespace slot_icons
