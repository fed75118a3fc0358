#pragma once

#include <array>
#include <string_view>

// An animal kind of the kit, by the name of its object.
struct AnimalProfile {
    std::string_view name;
    float hitPoints;
    float walkSpeed, runSpeed;
    // Hunters chase the player and bite; the others wander and flee.
    bool hunts;
    // How near the player must come to be fled from or chased.
    float noticeRange;
    float biteReach, biteDamage;
    // Seconds between bites.
    float biteRecovery;
    // The localization key of the words for the player killed by its bite; empty for animals
    // that never bite.
    std::string_view deathKey;
};

// A rabbit is hunted with the knife, so it flees slower than the player walks (4 m/s); a stag
// is hunted with the bow and may outrun the player.
inline constexpr std::array kAnimalProfiles = {
    AnimalProfile{"Rabbit", 20, 1.5f, 3.0f, false, 6, 0, 0, 0, ""},
    AnimalProfile{"Stag", 80, 1.5f, 7.0f, false, 12, 0, 0, 0, ""},
    AnimalProfile{"CROCODILE", 120, 1.0f, 4.0f, true, 10, 2.0f, 15, 1.5f, "death.crocodile"},
    AnimalProfile{"Bear", 150, 1.2f, 5.0f, true, 14, 2.2f, 20, 1.5f, "death.bear"},
    AnimalProfile{"Wolf", 80, 1.8f, 6.5f, true, 16, 1.8f, 10, 1.0f, "death.wolf"},
};

// What an animal of an unknown name does: it wanders and flees like a small beast.
inline constexpr AnimalProfile kUnknownAnimal{"", 20, 1.5f, 5.0f, false, 6, 0, 0, 0, ""};

// The profile for an object name, or nullptr when the name is no kind the kit knows.
constexpr const AnimalProfile* findAnimalProfile(std::string_view name) {
    for (const AnimalProfile& profile : kAnimalProfiles) {
        if (profile.name == name)
            return &profile;
    }
    return nullptr;
}
