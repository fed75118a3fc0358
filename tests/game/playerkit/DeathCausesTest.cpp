#include <gtest/gtest.h>

#include <string_view>

#include "game/services/playerkit/DeathCauses.h"

// A hunter added to the kit without words for its kills would show the bare "You died.".
TEST(DeathCauses, EveryHunterHasWordsForItsKills) {
    for (const AnimalProfile& animal : kAnimalProfiles) {
        SCOPED_TRACE(animal.name);
        if (animal.hunts) {
            EXPECT_NE(deathWordsKey(animal.name), kUnnamedDeathKey);
        }
    }
}

TEST(DeathCauses, EachCauseFindsItsWords) {
    const struct {
        std::string_view cause, key;
    } cases[] = {
        {"Hunger", "death.hunger"},   {"HungerThirst", "death.hungerThirst"},
        {"Bear", "death.bear"},       {"", kUnnamedDeathKey},  // hit points set from outside
        {"Rabbit", kUnnamedDeathKey},                          // never bites
        {"Shark", kUnnamedDeathKey},                           // no kind the kit knows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        EXPECT_EQ(deathWordsKey(c.cause), c.key);
    }
}
