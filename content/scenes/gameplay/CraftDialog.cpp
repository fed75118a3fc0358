// The crafting dialog (canvas child 2): the recipe group, the craft button with its progress
// fill, and the four ingredient counts beside the chosen recipe. On the phone the recipes are a
// grid of four columns under the title, with the chosen recipe's ingredients, its name and the
// craft button in a row below; every piece hangs from the dialog's top edge.
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"

namespace places = panel_places;

namespace {

// The recipe shown before the player picks one, as the controller takes it.
constexpr std::size_t kFirstRecipe = 0;

constexpr float kCraftFaceGrey = 0.8f;
constexpr engine::Color kCraftFillColour{0.45f, 0.75f, 0.45f, 1};

// The dialog spans the band from its left edge to the tabs, down to just above the screen's
// bottom edge, over the hotbar.
constexpr float kDialogBottom = 8;
constexpr float kDialogWidth = places::kTabsLeft - places::kSheetMargin - places::kBandLeft;
constexpr float kInset = places::kSheetMargin;
constexpr float kContentWidth = kDialogWidth - 2 * kInset;
// The recipe grid: four columns under the header.
constexpr int kRecipeColumns = 4;
constexpr float kRecipeWidth =
    (kContentWidth - (kRecipeColumns - 1) * places::kGap) / kRecipeColumns;
constexpr float kRecipeRows = (kRecipes.size() + kRecipeColumns - 1) / kRecipeColumns;
// The row under the grid: a caption line, then the ingredient cells (a picture, the count in
// hand, the count needed), the recipe's name under "Result", and the craft button.
constexpr float kCaption = 20;
constexpr float kRowTop =
    places::kHeader + kRecipeRows * (places::kControl + places::kGap) + places::kSheetMargin;
constexpr float kCellsTop = kRowTop + kCaption;
constexpr float kPicture = 28, kCount = 26;
constexpr float kCell = kPicture + 2 * kCount;
constexpr float kCellPitch = kCell + 4;
constexpr float kCellsWidth = 4 * kCellPitch - 4;
constexpr float kResultLeft = kCellsWidth + places::kSheetMargin;
constexpr float kResultWidth = 104;
constexpr float kCraftLeft = kResultLeft + kResultWidth + places::kSheetMargin;

// Pins `child` `inset` in from its parent's top-left corner.
void fromTopLeft(engine::Object& child, engine::Vec2 inset, engine::Vec2 size) {
    places::pinToCorner(child, {0, 1}, size, inset);
}

engine::Text& leftAligned(engine::Text& text) {
    text.setAlignment(engine::TextAlignment::MiddleLeft);
    return text;
}

// How many of `item` the recipe takes (0 when it takes none).
int amountOf(const Recipe& recipe, std::string_view item) {
    for (const Ingredient& ingredient : recipe.ingredients)
        if (ingredient.item == item)
            return ingredient.amount;
    return 0;
}

// A detail page: the pictures of the ingredients counted beside it and the amounts needed, in
// the places of the counts in hand, and the recipe's name under the result caption.
void buildPage(engine::Object& pages, std::size_t index) {
    const Recipe& recipe = kRecipes[index];
    engine::Object& page =
        ui_parts::area(pages, "Page" + std::string(recipe.name), {{0, 0}, {1, 1}});
    for (std::size_t i = 0; i < recipe.shown.size(); ++i) {
        const std::string_view item = recipe.shown[i];
        if (item.empty())
            continue;
        const float left = static_cast<float>(i) * kCellPitch;
        engine::Image& picture = gameplay_widgets::drawnDecoration(
            page, "Ingredient" + std::to_string(i), {}, "Icons/" + std::string(item));
        fromTopLeft(picture.object(), {left, (places::kControl - kPicture) / 2},
                    {kPicture, kPicture});
        engine::Text& need =
            leftAligned(gameplay_widgets::valueText(page, "Need" + std::to_string(i), {}));
        need.setText("/" + std::to_string(amountOf(recipe, item)));
        fromTopLeft(need.object(), {left + kPicture + kCount, 0}, {kCount, places::kControl});
    }
    engine::Object& name = ui_parts::label(page, "Name", recipe.labelKey, {}).object();
    fromTopLeft(name, {kResultLeft, 0}, {kResultWidth, places::kControl});
    page.setActive(index == kFirstRecipe);
}

void buildRecipeGroup(engine::Object& dialog, GameController& game) {
    engine::Object& group = ui_parts::area(dialog, "Recipes", {});
    fromTopLeft(group, {kInset, 0}, {kContentWidth, kCellsTop + places::kControl});
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        const auto column = static_cast<float>(i % kRecipeColumns);
        const auto row = static_cast<float>(i / kRecipeColumns);
        engine::Button& button = gameplay_widgets::highlightedButton(
            group, "Recipe" + std::string(kRecipes[i].name), kRecipes[i].labelKey, {},
            handlerOf(game, [name = std::string(kRecipes[i].name)](
                                GameController& c) { c.CraftItemDesicion(name); }),
            i == kFirstRecipe);
        fromTopLeft(button.object(),
                    {column * (kRecipeWidth + places::kGap),
                     places::kHeader + row * (places::kControl + places::kGap)},
                    {kRecipeWidth, places::kControl});
    }
    // The four children after the buttons; the detail pages are the second (kRecipeDetailPages).
    engine::Object& required =
        leftAligned(ui_parts::label(group, "RequiredLabel", "craft.required", {})).object();
    fromTopLeft(required, {0, kRowTop}, {kCellsWidth, kCaption});
    engine::Object& pages = ui_parts::area(group, "Details", {});
    fromTopLeft(pages, {0, kCellsTop}, {kCraftLeft, places::kControl});
    engine::Object& result = ui_parts::label(group, "ResultLabel", "craft.result", {}).object();
    fromTopLeft(result, {kResultLeft, kRowTop}, {kResultWidth, kCaption});
    engine::Object& title =
        leftAligned(ui_parts::label(group, "Title", "panel.crafting", {})).object();
    fromTopLeft(title, {0, (places::kHeader - places::kControl) / 2},
                {kContentWidth / 2, places::kControl});
    for (std::size_t i = 0; i < kRecipes.size(); ++i)
        buildPage(pages, i);
}

}  // namespace

void buildCraftDialog(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& dialog =
        ui_parts::picture(parts.canvas, "CraftDlg", {}, ui_parts::kPanelGrey).object();
    places::bandColumn(dialog, places::kBandLeft, kDialogWidth, kDialogBottom);
    game.CraftDlg = dialog;
    buildRecipeGroup(dialog, game);
    // The counts in hand, right-aligned against the amounts the page shows after them.
    for (std::size_t i = 0; i < game.ItemAvail.size(); ++i) {
        engine::Text& count =
            gameplay_widgets::valueText(dialog, "ItemAvail" + std::to_string(i), {});
        count.setAlignment(engine::TextAlignment::MiddleRight);
        fromTopLeft(count.object(),
                    {kInset + static_cast<float>(i) * kCellPitch + kPicture, kCellsTop},
                    {kCount, places::kControl});
        game.ItemAvail[i] = count;
    }
    // The craft button's own picture is its progress fill, empty at rest: the face under it
    // shows where to tap.
    const engine::Vec2 craftAt{kInset + kCraftLeft, kCellsTop};
    const engine::Vec2 craftSize{kContentWidth - kCraftLeft, places::kControl};
    engine::Object& face =
        gameplay_widgets::decoration(dialog, "CraftButtonFace", {}, kCraftFaceGrey).object();
    fromTopLeft(face, craftAt, craftSize);
    engine::Button& craft =
        ui_parts::button(dialog, "CraftItemButton", "craft.button", {},
                         handlerOf(game, [](GameController& c) { c.CraftingItems(); }));
    fromTopLeft(craft.object(), craftAt, craftSize);
    auto& fill = *craft.object().get<engine::Image>();
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setColor(kCraftFillColour);
    fill.setFillAmount(0);
    engine::Button& close =
        ui_parts::button(dialog, "CloseCraft", "common.close", {},
                         handlerOf(game, [](GameController& c) { c.CraftPanelDisable(); }));
    places::pinToCorner(close.object(), {1, 1}, {places::kActionColumn, places::kControl},
                        {kInset, (places::kHeader - places::kControl) / 2});
    dialog.setActive(false);
}
