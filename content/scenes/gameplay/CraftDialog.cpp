// The crafting dialog (canvas child 2): the recipe group, the craft button with its progress
// fill, and the four ingredient counts beside the chosen recipe.
#include <array>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"

using ui_parts::Area;

namespace {

// The label key of each recipe button, in panel order (the order of kRecipes).
constexpr std::array<std::string_view, 13> kRecipeKeys = {
    "craft.recipe.axe",         "craft.recipe.pickAxe",      "craft.recipe.knife",
    "craft.recipe.storageBox",  "craft.recipe.shelter",      "craft.recipe.campfire",
    "craft.recipe.rope",        "craft.recipe.woodBoard",    "craft.recipe.bow",
    "craft.recipe.tanningRack", "craft.recipe.thickClothes", "craft.recipe.clothes",
    "craft.recipe.boat",
};
static_assert(kRecipeKeys.size() == kRecipes.size());

constexpr float kCraftFaceGrey = 0.8f;
constexpr engine::Color kCraftFillColour{0.45f, 0.75f, 0.45f, 1};

Area recipeRow(std::size_t index) {
    const float top = 0.98f - 0.072f * static_cast<float>(index);
    return {{0.02f, top - 0.066f}, {0.98f, top}};
}

void buildRecipeGroup(engine::Object& dialog, GameController& game) {
    engine::Object& group = ui_parts::area(dialog, "Recipes", {{0.02f, 0.05f}, {0.3f, 0.95f}});
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        gameplay_widgets::highlightedButton(
            group, "Recipe" + std::string(kRecipes[i].name), kRecipeKeys[i], recipeRow(i),
            handlerOf(game, [name = std::string(kRecipes[i].name)](GameController& c) {
                c.CraftItemDesicion(name);
            }));
    }
    // Four more children after the buttons; the detail pages must be the second (child 14).
    ui_parts::label(group, "RequiredLabel", "craft.required", {{1.05f, 0.9f}, {2.2f, 1}});
    engine::Object& pages = ui_parts::area(group, "Details", {{1.05f, 0.3f}, {2.2f, 0.9f}});
    ui_parts::label(group, "ResultLabel", "craft.result", {{2.3f, 0.9f}, {3.3f, 1}});
    ui_parts::label(group, "Title", "panel.crafting", {{0, 1}, {1, 1.06f}});
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        engine::Object& page = ui_parts::label(pages, "Page" + std::string(kRecipes[i].name),
                                               kRecipeKeys[i], {{0, 0.85f}, {1, 1}})
                                   .object();
        page.setActive(false);
    }
}

}  // namespace

void buildCraftDialog(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& dialog =
        ui_parts::picture(parts.canvas, "CraftDlg", {{0.05f, 0.05f}, {0.95f, 0.9f}},
                          ui_parts::kPanelGrey)
            .object();
    game.CraftDlg = dialog;
    buildRecipeGroup(dialog, game);
    for (std::size_t i = 0; i < game.ItemAvail.size(); ++i) {
        const float left = 0.33f + 0.08f * static_cast<float>(i);
        game.ItemAvail[i] = gameplay_widgets::valueText(dialog, "ItemAvail" + std::to_string(i),
                                                        {{left, 0.2f}, {left + 0.07f, 0.28f}});
    }
    // The craft button's own picture is its progress fill, empty at rest: the face under it
    // shows where to tap.
    constexpr Area kCraftButton{{0.66f, 0.1f}, {0.9f, 0.25f}};
    gameplay_widgets::decoration(dialog, "CraftButtonFace", kCraftButton, kCraftFaceGrey);
    engine::Button& craft =
        ui_parts::button(dialog, "CraftItemButton", "craft.button", kCraftButton,
                         handlerOf(game, [](GameController& c) { c.CraftingItems(); }));
    auto& fill = *craft.object().get<engine::Image>();
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setColor(kCraftFillColour);
    fill.setFillAmount(0);
    ui_parts::button(dialog, "CloseCraft", "common.close", {{0.86f, 0.88f}, {0.98f, 0.98f}},
                     handlerOf(game, [](GameController& c) { c.CraftPanelDisable(); }));
    dialog.setActive(false);
}
