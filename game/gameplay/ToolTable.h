#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GatheringWear.h"
#include "game/services/playerkit/AnimalDamage.h"

// The four tools: how each is owned, saved, shown and worn out.
struct ToolRule {
    // The name of the tool's weapon object in the player kit.
    std::string_view weapon;
    bool GameController::*owned;
    saved_keys::StringKey haveKey;
    saved_keys::IntKey countKey;
    // The class-level use counter, owned by the gathering rules or the kit's animals.
    engine::ClassValue<std::int32_t>* useCounter;
    // The child of "Button-Fire" whose child 0 is the tool's wear gauge.
    std::size_t gaugeOverlay;
    // A restored gauge shows (life - uses) / life.
    int life;
    // The tool breaks once its use counter is above this.
    int breaksAbove;
};

enum Tool : std::size_t { AxeTool, PickAxeTool, KnifeTool, BowTool };

inline constexpr std::array<ToolRule, 4> kTools = {{
    {"Axe", &GameController::axeflag, saved_keys::AxeHave, saved_keys::AxeCount,
     &GatheringWear::countaxe, 3, 5, 4},
    {"PickAxe", &GameController::pickaxeflag, saved_keys::PickAxeHave, saved_keys::PickAxeCount,
     &GatheringWear::pickaxecount, 4, 5, 4},
    {"Knife", &GameController::knifflag, saved_keys::KnifeHave, saved_keys::KnifeCount,
     &AnimalDamage::knifeAttacks, 1, 3, 2},
    {"Bow", &GameController::bowflag, saved_keys::BowHave, saved_keys::BowCount,
     &AnimalDamage::bowAttacks, 2, 4, 3},
}};
