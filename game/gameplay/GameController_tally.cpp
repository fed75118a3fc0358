/*
 * Counts the crafting materials in the held inventory and shows how many of a recipe's items the
 * player has. The counters are members of the controller but serve only as working space:
 * CountTotalitems adds to them, setitemavailble reads them and ResetAllCounter clears them. That
 * order has to be kept around each count.
 */
#include "engine/core/Engine.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/RecipeTable.h"
#include "game/inventory/Inventory.h"

namespace {

struct TallyCounter {
    std::string_view itemName;
    // A pointer to a member, so the one constant table serves any controller; it is joined with
    // this on use.
    int GameController::*counter;
};

constexpr std::array<TallyCounter, 12> kTallyCounters = {{
    {"Bread", &GameController::BreadCount},
    {"Wood", &GameController::woodcount},
    {"Stone", &GameController::stonecount},
    {"Rope", &GameController::ropecount},
    {"Rawhide", &GameController::rawhidecount},
    {"Metal", &GameController::metalcount},
    {"Fiber", &GameController::fibercount},
    {"Leather", &GameController::leathercount},
    {"Thickclothes", &GameController::thickclothecount},
    {"WoodBoard", &GameController::woodboardcount},
    {"Screw", &GameController::screwcount},
    {"Meat", &GameController::meatcount},
}};

}  // namespace

int* GameController::tallyCounter(std::string_view itemName) {
    for (const TallyCounter& t : kTallyCounters) {
        if (t.itemName == itemName)
            return &(this->*t.counter);
    }
    // Names outside the table, the empty one included, have no counter; callers must test for
    // null.
    return nullptr;
}

Inventory* GameController::heldInventory() const {
    return InventoryPannel ? InventoryPannel->get<Inventory>() : nullptr;
}

void GameController::CountTotalitems() {
    const Inventory* held = heldInventory();
    if (!held)
        return;
    // Adds to the counter instead of setting it: with 3 wood held, two counts without a reset
    // between them would give 6.
    for (const TallyCounter& t : kTallyCounters)
        this->*t.counter += held->unitsOf(t.itemName);
}

void GameController::ResetAllCounter() {
    for (const TallyCounter& t : kTallyCounters)
        this->*t.counter = 0;
}

void GameController::HandleInventoryToCraftThings(const std::vector<std::string>& Items,
                                                  const std::vector<int>& Itemsamount) {
    Inventory* held = heldInventory();
    if (!held)
        return;
    // The shorter list decides: three names with two amounts take only the first two items.
    const std::size_t names = std::min(Items.size(), Itemsamount.size());
    for (std::size_t n = 0; n < names; ++n)
        held->takeUnits(Items[n], Itemsamount[n]);
}

void GameController::setitemavailble() {
    CountTotalitems();
    // The default is stored in the member, so the axe stays chosen after this call.
    if (CraftItemName.empty())
        CraftItemName = "Axe";
    if (const Recipe* recipe = findRecipe(CraftItemName)) {
        for (std::size_t i = 0; i < ItemAvail.size(); ++i) {
            engine::Text* label = ItemAvail[i].get();
            if (!label)
                continue;
            // A shown name without a counter blanks its label, while a known item the player lacks
            // reads "0".
            const int* count = tallyCounter(recipe->shown[i]);
            label->setText(count ? std::to_string(*count) : std::string());
        }
    }
    // Reached even when no recipe is found, so the next count starts from zero.
    ResetAllCounter();
}
