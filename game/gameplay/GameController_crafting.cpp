/*
 * Carries a craft from choosing a recipe to finishing it. CraftItemDesicion stores the name and
 * shows its detail page; CraftingItems then tests that recipe, takes the ingredients, records the
 * result and starts the button fill, which ends in the crafted notice. The inventory update
 * follows after 1 s and a mission completion, if one is due, after 1.7 s. The tests come before
 * the removal, so a refused craft costs no materials.
 */
#include "engine/core/Engine.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/gameplay/RecipeTable.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/services/sound/SoundManager.h"

namespace {

// From 0 to 1 this takes about 20 steps, one per end of frame, so the fill's duration follows the
// frame rate.
constexpr float kFillStep = 0.05f;

bool hasMaterials(const Inventory* held, const Recipe& recipe) {
    // An amount of 0 ends the ingredient list, so the entries in use must come first in a recipe.
    for (const Ingredient& ingredient : recipe.ingredients) {
        if (ingredient.amount == 0)
            break;
        if (!held || held->unitsOf(ingredient.item) < ingredient.amount)
            return false;
    }
    return true;
}

void setChildActive(engine::Object* parent, std::size_t index, bool active) {
    if (engine::Object* child = parent ? parent->child(index) : nullptr)
        child->setActive(active);
}

}  // namespace

void GameController::CraftItemDesicion(const std::string& ItemName) {
    playClick();
    CraftItemName = ItemName;
    engine::Object* pressed = selectedObject();
    engine::Object* group = pressed ? pressed->parent() : nullptr;
    if (group) {
        engine::Object* pages = group->child(kRecipeDetailPages);
        // The last kRecipeGroupExtras children are left out. Adding on the left instead of
        // subtracting on the right keeps the unsigned test correct when the group has fewer
        // children than that.
        for (std::size_t i = 0; i + kRecipeGroupExtras < group->childCount(); ++i) {
            setChildActive(pages, i, false);
            setChildActive(group->child(i), 0, false);
        }
        if (const Recipe* recipe = findRecipe(ItemName)) {
            setChildActive(pressed, 0, true);
            // A recipe's position in kRecipes is also its page's child index, so reordering the
            // table without the scene's pages would show the wrong details.
            setChildActive(pages, static_cast<std::size_t>(recipe - kRecipes.data()), true);
        }
    } else {
        engine().log().warning(kGameplayLog, "no recipe button pressed for \"" + ItemName + "\"");
    }
    setitemavailble();
}

void GameController::CraftingItems() {
    playClick();
    CountTotalitems();
    engine::PrefStore& prefs = engine().prefs();
    const std::int32_t mission = saved_keys::read(prefs, saved_keys::Mission);
    // Pressing craft with one short of the count is enough.
    if (const Mission* goal = findGoal(mission, GoalKind::CraftCount)) {
        // With a goal of 5, holding 4 gives 4 + 1 >= 5 and schedules the completion. The recipe is
        // tested only afterwards, so this does not depend on the craft being made.
        const int* held = tallyCounter(goal->item);
        if (held && *held + 1 >= goal->count)
            scheduleTaskDone();
    }
    if (CraftItemName.empty())
        CraftItemName = "Axe";

    if (const Recipe* recipe = findRecipe(CraftItemName)) {
        std::vector<std::string> names;
        std::vector<int> amounts;
        for (const Ingredient& ingredient : recipe->ingredients) {
            if (ingredient.amount == 0)
                break;
            names.emplace_back(ingredient.item);
            amounts.push_back(ingredient.amount);
        }
        const bool clothes = recipe->kind == RecipeKind::Clothes;
        const bool gateOpen = mission >= recipe->missionGate;
        bool made = false;
        // The first test that matches picks the notice. A locked recipe other than clothes is
        // refused before its materials are looked at; locked clothes first report missing
        // materials or an existing suit, and only then that they are not available.
        if (!clothes && !gateOpen) {
            showNotice(GeneralNotice, "First Complete Level then craft ....!");
        } else if (!hasMaterials(heldInventory(), *recipe)) {
            showNotice(NotEnoughMaterials);
        } else if (recipe->kind == RecipeKind::Tool && this->*kTools[recipe->tool].owned) {
            showNotice(ToolAlreadyOwned);
        } else if ((recipe->kind == RecipeKind::Building || clothes) &&
                   saved_keys::has(prefs, recipe->builtKey)) {
            showNotice(AlreadyBuilt);
        } else if (clothes && !gateOpen) {
            showNotice(ClothesNotAvailable);
        } else if (recipe->kind == RecipeKind::Material &&
                   !fitsAfterTaking(recipe->product, names, amounts)) {
            // Taking the ingredients for a product with no room would lose them.
            InventoryFullDialoug();
        } else {
            made = true;
        }

        if (made) {
            listitem = names;
            listitemamount = amounts;
            // The ingredients leave before a material product is added below, because
            // fitsAfterTaking may have counted on a slot that this removal empties.
            HandleInventoryToCraftThings(listitem, listitemamount);
            callLater("UpdateInventoryUser", 1.0, [this] { UpdateInventoryUser(); });
            if (engine::Image* progress = craftProgress())
                progress->setFillAmount(0);
            if (recipe->kind == RecipeKind::Tool) {
                if (engine::Image* gauge = wearGauge(kTools[recipe->tool].gaugeOverlay))
                    gauge->setFillAmount(1);
            }
            if (ItemCraftNotificationdlg)
                ItemCraftNotificationdlg->setActive(true);
            startTask(CraftButtonFill(), "CraftButtonFill");

            switch (recipe->kind) {
                case RecipeKind::Tool:
                    this->*kTools[recipe->tool].owned = true;
                    saved_keys::write(prefs, kTools[recipe->tool].haveKey, "Yes");
                    takeInHand(kTools[recipe->tool].weapon);
                    break;
                case RecipeKind::Material:
                    additeminventory(recipe->product, 1);
                    break;
                case RecipeKind::Building:
                    // The AlreadyBuilt test looks for this key on the next press, and
                    // restoreBuildings looks for it on the next load.
                    saved_keys::write(prefs, recipe->builtKey, "Done");
                    if (engine::Object* building = (this->*recipe->building).get())
                        building->setActive(true);
                    break;
                case RecipeKind::Clothes:
                    saved_keys::write(prefs,
                                      saved_keys::has(prefs, saved_keys::Clothes1)
                                          ? saved_keys::Clothes
                                          : saved_keys::Clothes1,
                                      "Done");
                    break;
            }
            if (recipe->completesMission)
                scheduleTaskDone();
        }
    }
    setweapons();
    ResetAllCounter();
    setitemavailble();
}

void GameController::scheduleTaskDone() {
    const std::int32_t scheduledFor = saved_keys::read(engine().prefs(), saved_keys::Mission);
    callLater("OpenTaskDone", 1.7, [this, scheduledFor] {
        // One press can schedule this twice, once for a count goal and once for the recipe. During
        // mission 4 the first run raises the number to 5, and the second finds 5 instead of 4 and
        // does nothing.
        if (saved_keys::read(engine().prefs(), saved_keys::Mission) == scheduledFor)
            OpenTaskDone();
    });
}

bool GameController::fitsAfterTaking(int itemid, const std::vector<std::string>& names,
                                     const std::vector<int>& amounts) {
    engine::Object* slots = slotContainer();
    if (!slots)
        return false;
    std::vector<int> need = amounts;
    for (std::size_t i = 0; i < slots->childCount(); ++i) {
        const auto item = slot_icons::itemIn(*slots->child(i));
        if (!item)
            return true;
        if (item->itemID == itemid && item->itemValue + 1 <= item->maxStack)
            return true;
        // The removal takes from the first stacks of a name; a stack it empties leaves room.
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (item->itemName != names[n] || need[n] <= 0)
                continue;
            // Needing 5, a stack of 3 leaves 2 to find and is emptied, so its slot comes free. A
            // stack of 8 leaves -3: 3 units stay, the slot remains taken, and later stacks of that
            // name are skipped.
            need[n] -= item->itemValue;
            if (need[n] >= 0)
                return true;
        }
    }
    return false;
}

engine::Task GameController::CraftButtonFill() {
    co_await engine::endOfFrame();
    engine::Image* progress = craftProgress();
    // The crafting dialog was closed before the button filled: the item is made all the same,
    // so its notice shows at once, and its close takes down the dialog opened for it.
    if (progress) {
        progress->setFillAmount(progress->fillAmount() + kFillStep);
        if (progress->fillAmount() != 1.0f) {
            // Each step hands over to a new run of this task, which waits for the next end of
            // frame; the notice and sound come from the run that reads exactly 1 or finds no
            // button.
            startTask(CraftButtonFill(), "CraftButtonFill");
            co_return;
        }
    }
    showNotice(ItemCrafted);
    if (SoundManager::Instance)
        SoundManager::Instance->CraftSoundfun();
}
