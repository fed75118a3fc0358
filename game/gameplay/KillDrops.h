#pragma once

#include <array>
#include <string_view>

// What a killed animal drops into the main inventory: meat, and rawhide for the big ones; other
// kinds drop nothing.
struct KillDrop {
    std::string_view animal;
    bool rawhide;
};

inline constexpr std::array<KillDrop, 5> kKillDrops = {{
    {"Rabbit", false},
    {"CROCODILE", true},
    {"Stag", true},
    {"Bear", true},
    {"Wolf", true},
}};

// The drop of an animal kind, or null for a kind that drops nothing.
constexpr const KillDrop* findKillDrop(std::string_view animal) {
    for (const KillDrop& drop : kKillDrops) {
        if (drop.animal == animal)
            return &drop;
    }
    return nullptr;
}
