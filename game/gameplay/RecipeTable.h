#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ToolTable.h"

// What making a recipe gives.
enum class RecipeKind {
    Tool,      // an owned tool
    Material,  // one inventory item
    Building,  // a building shown in the world, made once
    Clothes,   // the first suit, then the second
};

struct Ingredient {
    std::string_view item;
    int amount;
};

struct Recipe {
    std::string_view name;
    // "Mission" must be at least this; 0: no gate.
    int missionGate;
    // Taken in this order; an amount of 0 ends the list.
    std::array<Ingredient, 4> ingredients;
    // The item names whose counts the four labels beside the recipe show; empty: a blank label.
    std::array<std::string_view, 4> shown;
    RecipeKind kind;
    Tool tool;
    // The item id a material gives.
    int product;
    // The key whose presence means built.
    SavedKeys::StringKey builtKey;
    engine::Ref<engine::Object> GameController::*building;
    // Making it completes the current mission 1.7 s later.
    bool completesMission;
};

// The thirteen recipes in panel order: the index is the recipe button and detail page.
inline constexpr std::array<Recipe, 13> kRecipes = {{
    {"Axe",
     5,
     {{{"Wood", 5}, {"Stone", 3}, {"Fiber", 2}}},
     {"Wood", "Stone", "Fiber", ""},
     RecipeKind::Tool,
     AxeTool,
     0,
     {},
     nullptr,
     false},
    {"PickAxe",
     6,
     {{{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}},
     {"Wood", "Stone", "Fiber", ""},
     RecipeKind::Tool,
     PickAxeTool,
     0,
     {},
     nullptr,
     false},
    {"Knife",
     13,
     {{{"Wood", 2}, {"Metal", 2}, {"Fiber", 2}}},
     {"Wood", "Metal", "Fiber", ""},
     RecipeKind::Tool,
     KnifeTool,
     0,
     {},
     nullptr,
     false},
    {"StorageBox",
     11,
     {{{"Wood", 10}, {"Rope", 5}, {"Fiber", 5}}},
     {"Wood", "Rope", "Fiber", ""},
     RecipeKind::Building,
     AxeTool,
     0,
     SavedKeys::Storagebox,
     &GameController::StorageBox,
     true},
    {"Shelter",
     14,
     {{{"Wood", 10}, {"Rope", 10}, {"Fiber", 10}, {"Rawhide", 4}}},
     {"Wood", "Rawhide", "Fiber", "Rope"},
     RecipeKind::Building,
     AxeTool,
     0,
     SavedKeys::Shelter,
     &GameController::Shelter,
     true},
    {"Campfire",
     12,
     {{{"Wood", 10}, {"Rope", 3}, {"Metal", 5}, {"Stone", 10}}},
     {"Wood", "Metal", "Stone", "Rope"},
     RecipeKind::Building,
     AxeTool,
     0,
     SavedKeys::Campfire,
     &GameController::Campfire,
     true},
    {"Rope",
     9,
     {{{"Fiber", 3}}},
     {"Fiber", "", "", ""},
     RecipeKind::Material,
     AxeTool,
     42,
     {},
     nullptr,
     false},
    {"WoodBoard",
     27,
     {{{"Wood", 5}}},
     {"Wood", "", "", ""},
     RecipeKind::Material,
     AxeTool,
     47,
     {},
     nullptr,
     false},
    {"Bow",
     17,
     {{{"Wood", 10}, {"Rope", 5}, {"Metal", 5}}},
     {"Wood", "Metal", "Rope", ""},
     RecipeKind::Tool,
     BowTool,
     0,
     {},
     nullptr,
     false},
    {"TanningRack",
     18,
     {{{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}},
     {"Wood", "Stone", "Fiber", ""},
     RecipeKind::Building,
     AxeTool,
     0,
     SavedKeys::Tanningrack,
     &GameController::TanningRack,
     false},
    {"ThickClothes",
     21,
     {{{"Leather", 3}, {"Fiber", 2}}},
     {"Fiber", "Leather", "", ""},
     RecipeKind::Material,
     AxeTool,
     44,
     {},
     nullptr,
     false},
    {"Clothes",
     22,
     {{{"Leather", 10}, {"Fiber", 20}, {"Thickclothes", 20}}},
     {"Fiber", "Thickclothes", "Leather", ""},
     RecipeKind::Clothes,
     AxeTool,
     0,
     SavedKeys::Clothes,
     nullptr,
     true},
    {"Boat",
     0,
     {{{"WoodBoard", 200}, {"Rope", 100}, {"Thickclothes", 30}, {"Screw", 100}}},
     {"WoodBoard", "Rope", "Screw", "Thickclothes"},
     RecipeKind::Building,
     AxeTool,
     0,
     SavedKeys::Boat,
     &GameController::Boat,
     false},
}};

// The recipe of a name, or null for a name that is no recipe.
constexpr const Recipe* findRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name)
            return &recipe;
    }
    return nullptr;
}
