#pragma once

#include <array>
#include <string_view>

#include "game/services/playerkit/AnimalProfiles.h"

// What can kill the player besides a bite, by the name FirstPersonPlayer gives the cause, with
// the localization key of the words that tell the player. A bite's cause is the animal's name;
// its words' key is in the animal's profile.
struct DeathCause {
    std::string_view name, wordsKey;
};

inline constexpr DeathCause kStarved{"Hunger", "death.hunger"};
inline constexpr DeathCause kParched{"Thirst", "death.thirst"};
inline constexpr DeathCause kStarvedAndParched{"HungerThirst", "death.hungerThirst"};
inline constexpr std::array kVitalDeaths = {kStarved, kParched, kStarvedAndParched};

// The words for a death with no cause (hit points set from outside) or one of no known words.
inline constexpr std::string_view kUnnamedDeathKey = "death.died";

// The localization key of the words for `cause`, as FirstPersonPlayer::causeOfDeath names it.
constexpr std::string_view deathWordsKey(std::string_view cause) {
    for (const DeathCause& vital : kVitalDeaths) {
        if (vital.name == cause)
            return vital.wordsKey;
    }
    const AnimalProfile* animal = cause.empty() ? nullptr : findAnimalProfile(cause);
    return animal && !animal->deathKey.empty() ? animal->deathKey : kUnnamedDeathKey;
}
