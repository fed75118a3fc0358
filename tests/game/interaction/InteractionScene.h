#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Item.h"
#include "game/inventory/Inventory.h"

class PlayerInventory;

namespace interaction_test {

// Item ids of the small test database.
enum Id : std::int32_t {
    Sword = 3,
    Spear = 4,
    Pack24 = 5,
    Pack16 = 6,
    Pack7 = 7,
    Ammo = 8,
    Pack3 = 9,
    Axe = 10,
    Plank = 11,
    Pebble = 12,
    Apple = 36,
    Stone = 43,
    Wood = 45,
};

enum class Panel { Main, Storage, Hotbar, Equipment, Crafting };

// The gameplay scene's item side, built small: the canvas (main inventory 4 × 3, storage 3 × 3,
// hotbar, tab bar, equipment 2 × 4 with a weapon and a backpack slot first, crafting 3 × 3 with
// its result slot and arrows, the dragging container, the tooltip), the player with its
// PlayerInventory, the pick-up button and an event system for keys. Every panel is open.
struct InteractionScene {
    InteractionScene();
    ~InteractionScene();

    void frame(int count = 1);
    Inventory& panel(Panel which) const;
    engine::Object& slot(Panel which, std::size_t index) const;
    // Puts a stack into a slot without saving; returns its icon.
    engine::Object& put(Panel which, std::size_t index, std::int32_t id, std::int32_t amount);
    // "Name:amount" for the slot's stack, "-" for an empty slot.
    std::string show(Panel which, std::size_t index) const;
    // Every stack of the panel in slot order, as show() writes them, separated by blanks.
    std::string showAll(Panel which) const;
    engine::Object* iconAt(Panel which, std::size_t index) const;

    // Press, drag and release of the icon with the primary button over the target (none: the
    // release finds no widget).
    void drag(engine::Object& icon, engine::Object* target);
    // A press with the given button on the icon.
    void press(engine::Object& icon, engine::PointerButton button);
    // A key press seen by the next frame.
    void pressKey(engine::KeyCode key);

    // The equip and unequip events raised, "equip Name" / "unequip Name", in order.
    std::vector<std::string> events;

    engine::Engine engine;
    engine::Ref<engine::Object> canvas, player, pickupButton, tooltip;
    engine::Ref<engine::EventSystem> eventSystem;
    PlayerInventory* playerInventory = nullptr;
};

}  // namespace interaction_test
