#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/ItemIds.h"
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
    int amount = 0;
};

// One recipe; each row sets only the fields of its kind.
struct Recipe {
    std::string_view name;
    // The localization key of its button and detail page.
    std::string_view labelKey;
    RecipeKind kind;
    // "Mission" must be at least this; 0: no gate.
    int missionGate = 0;
    // Taken in this order; an amount of 0 ends the list.
    std::array<Ingredient, 4> ingredients{};
    // The item names whose counts the four labels beside the recipe show; empty: a blank label.
    std::array<std::string_view, 4> shown{};
    // A tool: which one.
    Tool tool = AxeTool;
    // A material: the item id it gives.
    int product = 0;
    // A building or the clothes: the key whose presence means built.
    saved_keys::StringKey builtKey{};
    // A building: the object shown when it is made.
    engine::Ref<engine::Object> GameController::*building = nullptr;
    // Making it completes the current mission 1.7 s later.
    bool completesMission = false;
};

// The recipes in panel order: the index is the recipe button and detail page.
inline constexpr std::array<Recipe, 13> kRecipes = {{
    {.name = "Axe",
     .labelKey = "craft.recipe.axe",
     .kind = RecipeKind::Tool,
     .missionGate = 5,
     .ingredients = {{{"Wood", 5}, {"Stone", 3}, {"Fiber", 2}}},
     .shown = {"Wood", "Stone", "Fiber", ""},
     .tool = AxeTool},
    {.name = "PickAxe",
     .labelKey = "craft.recipe.pickAxe",
     .kind = RecipeKind::Tool,
     .missionGate = 6,
     .ingredients = {{{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}},
     .shown = {"Wood", "Stone", "Fiber", ""},
     .tool = PickAxeTool},
    {.name = "Knife",
     .labelKey = "craft.recipe.knife",
     .kind = RecipeKind::Tool,
     .missionGate = 13,
     .ingredients = {{{"Wood", 2}, {"Metal", 2}, {"Fiber", 2}}},
     .shown = {"Wood", "Metal", "Fiber", ""},
     .tool = KnifeTool},
    {.name = "StorageBox",
     .labelKey = "craft.recipe.storageBox",
     .kind = RecipeKind::Building,
     .missionGate = 11,
     .ingredients = {{{"Wood", 10}, {"Rope", 5}, {"Fiber", 5}}},
     .shown = {"Wood", "Rope", "Fiber", ""},
     .builtKey = saved_keys::Storagebox,
     .building = &GameController::StorageBox,
     .completesMission = true},
    {.name = "Shelter",
     .labelKey = "craft.recipe.shelter",
     .kind = RecipeKind::Building,
     .missionGate = 14,
     .ingredients = {{{"Wood", 10}, {"Rope", 10}, {"Fiber", 10}, {"Rawhide", 4}}},
     .shown = {"Wood", "Rawhide", "Fiber", "Rope"},
     .builtKey = saved_keys::Shelter,
     .building = &GameController::Shelter,
     .completesMission = true},
    {.name = "Campfire",
     .labelKey = "craft.recipe.campfire",
     .kind = RecipeKind::Building,
     .missionGate = 12,
     .ingredients = {{{"Wood", 10}, {"Rope", 3}, {"Metal", 5}, {"Stone", 10}}},
     .shown = {"Wood", "Metal", "Stone", "Rope"},
     .builtKey = saved_keys::Campfire,
     .building = &GameController::Campfire,
     .completesMission = true},
    {.name = "Rope",
     .labelKey = "craft.recipe.rope",
     .kind = RecipeKind::Material,
     .missionGate = 9,
     .ingredients = {{{"Fiber", 3}}},
     .shown = {"Fiber", "", "", ""},
     .product = items::kRope.id},
    {.name = "WoodBoard",
     .labelKey = "craft.recipe.woodBoard",
     .kind = RecipeKind::Material,
     .missionGate = 27,
     .ingredients = {{{"Wood", 5}}},
     .shown = {"Wood", "", "", ""},
     .product = items::kWoodBoard.id},
    {.name = "Bow",
     .labelKey = "craft.recipe.bow",
     .kind = RecipeKind::Tool,
     .missionGate = 17,
     .ingredients = {{{"Wood", 10}, {"Rope", 5}, {"Metal", 5}}},
     .shown = {"Wood", "Metal", "Rope", ""},
     .tool = BowTool},
    {.name = "TanningRack",
     .labelKey = "craft.recipe.tanningRack",
     .kind = RecipeKind::Building,
     .missionGate = 18,
     .ingredients = {{{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}},
     .shown = {"Wood", "Stone", "Fiber", ""},
     .builtKey = saved_keys::Tanningrack,
     .building = &GameController::TanningRack},
    {.name = "ThickClothes",
     .labelKey = "craft.recipe.thickClothes",
     .kind = RecipeKind::Material,
     .missionGate = 21,
     .ingredients = {{{"Leather", 3}, {"Fiber", 2}}},
     .shown = {"Fiber", "Leather", "", ""},
     .product = items::kThickclothes.id},
    // The gate of the clothes is checked last, with its own notice.
    {.name = "Clothes",
     .labelKey = "craft.recipe.clothes",
     .kind = RecipeKind::Clothes,
     .missionGate = 22,
     .ingredients = {{{"Leather", 10}, {"Fiber", 20}, {"Thickclothes", 20}}},
     .shown = {"Fiber", "Thickclothes", "Leather", ""},
     .builtKey = saved_keys::Clothes,
     .completesMission = true},
    {.name = "Boat",
     .labelKey = "craft.recipe.boat",
     .kind = RecipeKind::Building,
     .ingredients = {{{"WoodBoard", 200}, {"Rope", 100}, {"Thickclothes", 30}, {"Screw", 100}}},
     .shown = {"WoodBoard", "Rope", "Screw", "Thickclothes"},
     .builtKey = saved_keys::Boat,
     .building = &GameController::Boat},
}};

// The crafting dialog's recipe group: the recipe buttons in recipe order, then four more children,
// the second of which holds one detail page per recipe.
inline constexpr std::size_t kRecipeGroupExtras = 4;
inline constexpr std::size_t kRecipeDetailPages = kRecipes.size() + 1;

// The recipe of a name, or null for a name that is no recipe.
constexpr const Recipe* findRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name)
            return &recipe;
    }
    return nullptr;
}
