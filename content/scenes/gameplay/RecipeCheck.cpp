/*
 * Works out afresh each frame whether the chosen recipe can be crafted and paints the dialog to
 * match. The saved mission decides which recipe buttons look spent; the counts are read back from
 * the controller's labels and compared with the recipe's amounts. The first shortage, or else a
 * closed mission gate, becomes the note, and that note alone decides how the craft button looks.
 */
#include "content/scenes/gameplay/RecipeCheck.h"

#include <charconv>
#include <string>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

// An item shown but not among the ingredients needs 0, so it passes even with an empty label.
int amountOf(const Recipe& recipe, std::string_view item) {
    for (const Ingredient& ingredient : recipe.ingredients)
        if (ingredient.item == item)
            return ingredient.amount;
    return 0;
}

// The number a count label shows; 0 for an empty or unreadable one.
int shownCount(const engine::Text* label) {
    if (!label)
        return 0;
    const std::string& text = label->text();
    int value = 0;
    // Reads the leading digits and stops at the first other character, so "12x" gives 12. On
    // failure value is left alone and stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

engine::Object* childNamed(engine::Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->name() == name)
            return parent.child(i);
    return nullptr;
}

// Called every frame, so it writes only when the words differ.
void setText(engine::Text* label, const std::string& text) {
    if (label && label->text() != text)
        label->setText(text);
}

}  // namespace

void RecipeCheck::onStart() {
    engine::Resources& resources = engine().resources();
    tick_ = resources.loadSprite(std::string(theme::kTickMark));
    cross_ = resources.loadSprite(std::string(theme::kCrossMark));
    face_ = resources.loadSprite(std::string(theme::kWoodFace));
    spentFace_ = resources.loadSprite(std::string(theme::kSpentFace));
    // Runs only after the sprites are loaded, since it hands them to the images.
    onFrame();
}

void RecipeCheck::onFrame() {
    GameController* controller = game.get();
    if (!controller)
        return;
    const std::int32_t mission = saved_keys::read(engine().prefs(), saved_keys::Mission);
    for (std::size_t i = 0; i < recipeButtons.size() && i < kRecipes.size(); ++i) {
        if (ButtonLook* look = recipeButtons[i].get())
            look->looksSpent = mission < kRecipes[i].missionGate;
    }
    // With nothing chosen yet the dialog speaks about the axe.
    const Recipe* recipe =
        findRecipe(controller->CraftItemName.empty() ? "Axe" : controller->CraftItemName);
    if (!recipe)
        return;
    // The recipe's position in kRecipes picks the page, so the pages must stand in the table's
    // order and findRecipe must return an entry of that table.
    engine::Object* page =
        pages ? pages->child(static_cast<std::size_t>(recipe - kRecipes.data())) : nullptr;
    std::string missing;
    for (std::size_t i = 0; i < recipe->shown.size(); ++i) {
        const std::string_view item = recipe->shown[i];
        if (item.empty())
            continue;
        // The slot number i ties together the shown item, the controller's label and the page's
        // mark, so empty slots are skipped without renumbering.
        engine::Text* count = controller->ItemAvail[i].get();
        const int have = shownCount(count);
        const int need = amountOf(*recipe, item);
        const bool enough = have >= need;
        if (count)
            count->setColor(enough ? theme::kLeafDeep : theme::kAlertDeep);
        if (engine::Object* mark = page ? childNamed(*page, "Mark" + std::to_string(i)) : nullptr) {
            if (auto* image = mark->get<engine::Image>()) {
                const auto& sprite = enough ? tick_ : cross_;
                if (image->sprite() != sprite)
                    image->setSprite(sprite);
            }
        }
        // Only the first shortage is told: 2 in hand of 5 gives "Need 3 more".
        if (!enough && missing.empty())
            missing = fillIn(LocalizationManager::textOr("craft.short", "Need {0} more {1}"),
                             {std::to_string(need - have), itemText(item)});
    }
    // A gate of 3 is closed at mission 2 and open at 3. A shortage is told before it.
    const bool gateClosed = mission < recipe->missionGate;
    if (missing.empty() && gateClosed)
        missing = fillIn(LocalizationManager::textOr("craft.locked", "Opens at mission {0}"),
                         {std::to_string(recipe->missionGate)});
    setText(shortNote.get(), missing);
    const bool spent = !missing.empty();
    if (engine::Image* face = craftFace.get()) {
        const auto& sprite = spent ? spentFace_ : face_;
        if (face->sprite() != sprite)
            face->setSprite(sprite);
    }
    if (engine::Text* label = craftLabel.get())
        label->setColor(spent ? theme::kSpentInk : theme::kInkLight);
    if (engine::Image* sign = craftSign.get())
        sign->setColor({1, 1, 1, spent ? 0.4f : 1.0f});
    if (engine::Object* lock = craftLock.get(); lock && lock->activeSelf() != spent)
        lock->setActive(spent);
}
