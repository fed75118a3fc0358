#pragma once

#include <array>
#include <string_view>

// How a weapon of the kit strikes, by the name of its object. Slot 0 holds the bare hands.
struct WeaponStats {
    std::string_view name;
    float damage;
    // How far ahead a swing reaches, or how far an arrow flies.
    float reach;
    // Arrows fly along the view; everything else swings in front of the player.
    bool shoots;
    // Seconds before the next swing or shot.
    float recovery;
};

inline constexpr WeaponStats kBareHands{"Hands", 5, 1.6f, false, 0.5f};

inline constexpr std::array kWeaponStats = {
    kBareHands,
    WeaponStats{"Axe", 20, 2.2f, false, 0.6f},
    WeaponStats{"PickAxe", 15, 2.2f, false, 0.6f},
    WeaponStats{"Knife", 40, 2.0f, false, 0.5f},
    WeaponStats{"Bow", 60, 40.0f, true, 1.0f},
};

// The row for a weapon's object name; an unknown name strikes like the bare hands.
constexpr const WeaponStats& weaponStats(std::string_view name) {
    for (const WeaponStats& stats : kWeaponStats) {
        if (stats.name == name)
            return stats;
    }
    return kBareHands;
}
