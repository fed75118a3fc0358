#pragma once

#include <string>

// Keyboard bindings, loaded from "InputManager". A key is held by its name as the input layer
// writes it ("I", "LeftShift"; engine::keyCodeFromName turns it into a key code), so the bindings
// need nothing from that layer; an empty name binds no key. Touch devices never press them.
struct InputManager {
    std::string reloadWeapon = "R";
    std::string throwGrenade = "G";
    // Held while pressing a stack to split it.
    std::string SplitItem;
    // Opens or closes the main inventory.
    std::string InventoryKeyCode;
    std::string StorageKeyCode;
    // Opens or closes the equipment panel.
    std::string CharacterSystemKeyCode;
    // Opens or closes the crafting panel.
    std::string CraftSystemKeyCode;
};
