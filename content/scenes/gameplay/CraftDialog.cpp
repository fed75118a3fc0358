// The crafting dialog (canvas child 2): the recipe group, the craft button with its progress
// fill, and the four ingredient counts of the chosen recipe. The recipes are pictures in a grid
// of four columns on the left; the chosen one's page stands on a field at the right: its result
// with picture, name and what it is for, then one row per ingredient (picture, name, the count in
// hand against the amount needed, a tick or a cross), and at the foot what is still missing
// beside the craft button. Every piece hangs from the dialog's top-left corner; the field and the
// craft button reach down to its foot.
#include <string>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "content/scenes/gameplay/RecipeCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"

namespace places = panel_places;

namespace {

// The recipe shown before the player picks one, as the controller takes it.
constexpr std::size_t kFirstRecipe = 0;

constexpr engine::Color kCraftFillColour{theme::kLeafDeep.r, theme::kLeafDeep.g, theme::kLeafDeep.b,
                                         0.9f};

// The dialog spans the band from its left edge to the tabs, down to just above the screen's
// bottom edge, over the hotbar.
constexpr float kDialogBottom = 8;
constexpr float kDialogWidth = places::kTabsLeft - places::kSheetMargin - places::kBandLeft;
constexpr float kInset = 10;
// The header: the title with its sign, and the close control.
constexpr float kHeader = places::kHeader + 4;
constexpr float kTitleSign = 28;
// The recipe grid: four columns of pictures under the header.
constexpr int kColumns = 4;
constexpr float kRecipeWidth = 58, kRecipeHeight = 50, kRecipeGap = 6, kRecipePicture = 36;
constexpr float kGridWidth = kColumns * kRecipeWidth + (kColumns - 1) * kRecipeGap;
// The chosen recipe's field right of the grid, and its rows, from the field's top-left corner.
constexpr float kFieldLeft = kInset + kGridWidth + kInset;
constexpr float kFieldTop = kHeader;
constexpr float kFieldWidth = kDialogWidth - kFieldLeft - kInset;
constexpr float kPad = 10;
constexpr float kCaption = 18;
constexpr float kResultTop = 4 + kCaption;
constexpr float kResultPicture = 44;
constexpr float kNameLeft = kPad + kResultPicture + 8;
constexpr float kNameWidth = kFieldWidth - kNameLeft - kPad;
constexpr float kNameHeight = 22;
constexpr float kUseHeight = 34;
constexpr float kRequiredTop = kResultTop + kNameHeight + kUseHeight;
constexpr float kRowsTop = kRequiredTop + kCaption + 2;
constexpr float kRowStep = 28, kRowHeight = 26;
constexpr float kIngredientPicture = 24;
constexpr float kItemNameLeft = kPad + kIngredientPicture + 8;
constexpr float kItemNameWidth = 108;
constexpr float kHaveLeft = kItemNameLeft + kItemNameWidth, kHaveWidth = 44;
constexpr float kNeedLeft = kHaveLeft + kHaveWidth, kNeedWidth = 44;
constexpr float kMarkSide = 20;
constexpr float kMarkLeft = kFieldWidth - kPad - kMarkSide;
// The craft button at the field's foot, what is missing left of it.
constexpr float kCraftWidth = 112;
constexpr float kCraftHeight = places::kControl;
constexpr float kFootInset = 8;

// Pins `child` `inset` in from its parent's top-left corner.
void fromTopLeft(engine::Object& child, engine::Vec2 inset, engine::Vec2 size) {
    places::pinToCorner(child, {0, 1}, size, inset);
}
// Pins `child` `inset` in from its parent's bottom-right corner.
void fromBottomRight(engine::Object& child, engine::Vec2 inset, engine::Vec2 size) {
    places::pinToCorner(child, {1, 0}, size, inset);
}
// On the field: from its top-left corner, in dialog units.
engine::Vec2 onField(float left, float top) {
    return {kFieldLeft + left, kFieldTop + top};
}

engine::Text& aligned(engine::Text& text, engine::TextAlignment alignment) {
    text.setAlignment(alignment);
    return text;
}

// How many of `item` the recipe takes (0 when it takes none).
int amountOf(const Recipe& recipe, std::string_view item) {
    for (const Ingredient& ingredient : recipe.ingredients)
        if (ingredient.item == item)
            return ingredient.amount;
    return 0;
}

std::string recipePicture(std::string_view recipe) {
    return std::string(kRecipePictureFolder) + std::string(recipe);
}

// A detail page, in dialog units (it covers the dialog): the result's picture, name and use,
// then a row per ingredient counted beside it (picture, name, the amount needed after the count
// in hand, and the mark RecipeCheck sets).
void buildPage(engine::Object& pages, std::size_t index) {
    const Recipe& recipe = kRecipes[index];
    engine::Object& page =
        ui_parts::area(pages, "Page" + std::string(recipe.name), {{0, 0}, {1, 1}});
    engine::Image& card = gameplay_widgets::decoration(page, "ResultCard", {}, 1);
    theme::dressFace(card, theme::Face::Card);
    fromTopLeft(card.object(), onField(kPad, kResultTop), {kResultPicture, kResultPicture});
    gameplay_widgets::drawnDecoration(card.object(), "Picture", {{0.12f, 0.14f}, {0.88f, 0.9f}},
                                      recipePicture(recipe.name));
    engine::Text& name = aligned(ui_parts::label(page, "Name", recipe.labelKey, {}),
                                 engine::TextAlignment::MiddleLeft);
    name.setFontSize(18);
    fromTopLeft(name.object(), onField(kNameLeft, kResultTop), {kNameWidth, kNameHeight});
    engine::Text& use =
        aligned(ui_parts::label(page, "Use", std::string(recipe.labelKey) + ".desc", {}),
                engine::TextAlignment::UpperLeft);
    use.setColor(theme::kWoodDark);
    fromTopLeft(use.object(), onField(kNameLeft, kResultTop + kNameHeight),
                {kNameWidth, kUseHeight});
    for (std::size_t i = 0; i < recipe.shown.size(); ++i) {
        const std::string_view item = recipe.shown[i];
        if (item.empty())
            continue;
        const float top = kRowsTop + static_cast<float>(i) * kRowStep;
        const std::string n = std::to_string(i);
        engine::Image& picture = gameplay_widgets::drawnDecoration(page, "Ingredient" + n, {},
                                                                   "Icons/" + std::string(item));
        fromTopLeft(picture.object(), onField(kPad, top + (kRowHeight - kIngredientPicture) / 2),
                    {kIngredientPicture, kIngredientPicture});
        engine::Text& itemName =
            aligned(ui_parts::label(page, "Item" + n, "item." + std::string(item), {}),
                    engine::TextAlignment::MiddleLeft);
        // A long name takes two small lines in the row's whole step.
        fromTopLeft(itemName.object(), onField(kItemNameLeft, top - (kRowStep - kRowHeight) / 2),
                    {kItemNameWidth, kRowStep});
        engine::Text& need = aligned(gameplay_widgets::valueText(page, "Need" + n, {}),
                                     engine::TextAlignment::MiddleLeft);
        need.setText("/" + std::to_string(amountOf(recipe, item)));
        need.setColor(theme::kInk);
        fromTopLeft(need.object(), onField(kNeedLeft, top), {kNeedWidth, kRowHeight});
        engine::Image& mark = gameplay_widgets::decoration(page, "Mark" + n, {}, 1);
        mark.setSprite(pages.engine().resources().loadSprite(std::string(theme::kCrossMark)));
        fromTopLeft(mark.object(), onField(kMarkLeft, top + (kRowHeight - kMarkSide) / 2),
                    {kMarkSide, kMarkSide});
    }
    page.setActive(index == kFirstRecipe);
}

// A recipe's button: its result's picture on a sand card, child 0 the frame of the chosen one.
engine::Button& recipeButton(engine::Object& group, std::size_t index, GameController& game) {
    const Recipe& recipe = kRecipes[index];
    engine::Object& face = gameplay_widgets::pressable(
        group, "Recipe" + std::string(recipe.name), {},
        handlerOf(game, [name = std::string(recipe.name)](GameController& c) {
            c.CraftItemDesicion(name);
        }));
    gameplay_widgets::highlight(face, index == kFirstRecipe);
    engine::Image& picture = gameplay_widgets::drawnDecoration(
        face, "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}}, recipePicture(recipe.name));
    picture.object().get<engine::RectTransform>()->setSizeDelta({kRecipePicture, kRecipePicture});
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    fromTopLeft(face,
                {kInset + column * (kRecipeWidth + kRecipeGap),
                 kHeader + row * (kRecipeHeight + kRecipeGap)},
                {kRecipeWidth, kRecipeHeight});
    return *face.get<engine::Button>();
}

void buildRecipeGroup(engine::Object& dialog, GameController& game, RecipeCheck& check) {
    engine::Object& group = ui_parts::area(dialog, "Recipes", {{0, 0}, {1, 1}});
    for (std::size_t i = 0; i < kRecipes.size(); ++i)
        check.recipeButtons.push_back(recipeButton(group, i, game).object().get<ButtonLook>());
    // The four children after the buttons; the detail pages are the second (kRecipeDetailPages).
    engine::Text& required = aligned(ui_parts::label(group, "RequiredLabel", "craft.required", {}),
                                     engine::TextAlignment::MiddleLeft);
    required.setColor(theme::kWood);
    fromTopLeft(required.object(), onField(kPad, kRequiredTop), {kFieldWidth - 2 * kPad, kCaption});
    engine::Object& pages = ui_parts::area(group, "Details", {{0, 0}, {1, 1}});
    check.pages = pages;
    engine::Text& result = aligned(ui_parts::label(group, "ResultLabel", "craft.result", {}),
                                   engine::TextAlignment::MiddleLeft);
    result.setColor(theme::kWood);
    fromTopLeft(result.object(), onField(kPad, 4), {kFieldWidth - 2 * kPad, kCaption});
    engine::Text& title = aligned(ui_parts::label(group, "Title", "panel.crafting", {}),
                                  engine::TextAlignment::MiddleLeft);
    title.setFontSize(18);
    fromTopLeft(title.object(), {kInset + kTitleSign + 8, (kHeader - places::kControl) / 2},
                {kGridWidth - kTitleSign - 8, places::kControl});
    for (std::size_t i = 0; i < kRecipes.size(); ++i)
        buildPage(pages, i);
}

}  // namespace

void buildCraftDialog(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Image& sheet = ui_parts::picture(parts.canvas, "CraftDlg", {}, ui_parts::kPanelGrey);
    theme::dressSheet(sheet);
    engine::Object& dialog = sheet.object();
    places::bandColumn(dialog, places::kBandLeft, kDialogWidth, kDialogBottom);
    game.CraftDlg = dialog;
    auto& check = dialog.add<RecipeCheck>();
    check.game = game;

    engine::Image& sign =
        gameplay_widgets::drawnDecoration(dialog, "TitleSign", {}, theme::sign("Hammer"));
    fromTopLeft(sign.object(), {kInset, (kHeader - kTitleSign) / 2}, {kTitleSign, kTitleSign});
    // The chosen recipe's field reaches down to the dialog's foot.
    engine::Image& field = gameplay_widgets::decoration(dialog, "RecipeField", {}, 1);
    theme::dressFace(field, theme::Face::Field);
    auto& fieldRect = *field.object().get<engine::RectTransform>();
    fieldRect.setAnchors({0, 0}, {0, 1});
    fieldRect.setPivot({0, 1});
    fieldRect.setSizeDelta({kFieldWidth, -kFieldTop - kInset});
    fieldRect.setAnchoredPosition({kFieldLeft, -kFieldTop});

    buildRecipeGroup(dialog, game, check);
    // The counts in hand, right-aligned against the amounts the page shows after them.
    for (std::size_t i = 0; i < game.ItemAvail.size(); ++i) {
        engine::Text& count =
            gameplay_widgets::valueText(dialog, "ItemAvail" + std::to_string(i), {});
        count.setAlignment(engine::TextAlignment::MiddleRight);
        fromTopLeft(count.object(), onField(kHaveLeft, kRowsTop + static_cast<float>(i) * kRowStep),
                    {kHaveWidth, kRowHeight});
        game.ItemAvail[i] = count;
    }
    // What is still missing, at the field's foot left of the craft button.
    const engine::Vec2 footInset{kInset + kFootInset, kInset + kFootInset};
    engine::Text& missing = aligned(gameplay_widgets::valueText(dialog, "ShortNote", {}),
                                    engine::TextAlignment::MiddleLeft);
    missing.setColor(theme::kAlertDeep);
    places::pinToCorner(missing.object(), {0, 0},
                        {kFieldWidth - 2 * kPad - kCraftWidth - kFootInset, kCraftHeight},
                        {kFieldLeft + kPad, kInset + kFootInset});
    check.shortNote = missing;
    // The craft button's own picture is its progress fill, empty at rest: the face under it (a
    // little larger, so the fill sits inside its rim) shows where to tap, and grey with a lock
    // while the recipe cannot be made.
    engine::Image& face = gameplay_widgets::decoration(dialog, "CraftButtonFace", {}, 1);
    theme::dressFace(face, theme::Face::Wood);
    fromBottomRight(face.object(), footInset - engine::Vec2{3, 3},
                    {kCraftWidth + 6, kCraftHeight + 6});
    check.craftFace = face;
    engine::Image& fill = ui_parts::picture(dialog, "CraftItemButton", {}, 1);
    engine::Object& craft = fill.object();
    craft.add<engine::Button>().onClick().subscribe(
        handlerOf(game, [](GameController& c) { c.CraftingItems(); }));
    fromBottomRight(craft, footInset, {kCraftWidth, kCraftHeight});
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setColor(kCraftFillColour);
    fill.setFillAmount(0);
    check.craftSign = ui_parts::addSign(craft, "Hammer", true);
    engine::Text& label = ui_parts::label(craft, "Text", "craft.button", {{0, 0}, {1, 1}});
    label.setColor(theme::kInkLight);
    check.craftLabel = label;
    // The lock sits on the hammer's corner, clear of the label's long words.
    engine::Image& lock = gameplay_widgets::decoration(face.object(), "Lock", {{0, 1}, {0, 1}}, 1);
    lock.setSprite(dialog.engine().resources().loadSprite(std::string(theme::kLockMark)));
    auto& lockRect = *lock.object().get<engine::RectTransform>();
    lockRect.setPivot({0, 1});
    lockRect.setSizeDelta({20, 20});
    lockRect.setAnchoredPosition({4, -4});
    check.craftLock = lock.object();

    engine::Button& close = ui_parts::iconButton(
        dialog, "CloseCraft", "", "Close", {},
        handlerOf(game, [](GameController& c) { c.CraftPanelDisable(); }), theme::Face::Round);
    places::pinToCorner(close.object(), {1, 1}, {places::kControl, places::kControl},
                        {kInset, (kHeader - places::kControl) / 2});
    dialog.setActive(false);
}
