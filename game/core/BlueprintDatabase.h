#pragma once

#include <vector>

#include "game/core/Blueprint.h"

// The crafting panel's recipes, loaded from "BlueprintDatabase". Every recipe in a loaded database
// has a final item and as many amounts as ingredients.
struct BlueprintDatabase {
    std::vector<Blueprint> blueprints;
};
