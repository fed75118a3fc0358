#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
class Inventory;

// One stack of the main inventory as the player sees it: its slot (from 0) and its item.
struct InventoryStack {
    std::size_t slot = 0;
    std::string name;
    std::int32_t id = 0;
    std::int32_t units = 0;
};

// The player's main inventory: the panel the player's PlayerInventory names, else the panel
// tagged "MainInventory", shown or not. nullptr with the reason in `error`.
Inventory* findMainInventory(engine::Engine& engine, std::string& error);
// The stacks its slots hold now, in slot order (not the item list of its last rebuild).
std::vector<InventoryStack> stacksOf(const Inventory& inventory);
// A heading with the panel's path and slot count, then one stack a line.
void printStacks(const Inventory& inventory, std::ostream& out);
