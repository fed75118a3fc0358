#include <array>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"

namespace {

// The missions whose goal is one stack of an item held in the main inventory.
struct StackGoal {
    std::int32_t mission;
    std::string_view item;
    std::int32_t threshold;
};

constexpr std::array kStackGoals = {
    StackGoal{7, "Apple", 20},
    StackGoal{18, "Leather", 5},
    StackGoal{25, "Screw", 5},
};

// The last mission's task-done dialog also shows its inner child (child 0 of child 0).
constexpr std::int32_t kLastMission = 25;

const StackGoal* goalOf(std::int32_t mission) {
    for (const StackGoal& goal : kStackGoals) {
        if (goal.mission == mission)
            return &goal;
    }
    return nullptr;
}

}  // namespace

void Inventory::countTowardsGoal(const Item& item) {
    engine::PrefStore& prefs = engine().prefs();
    const std::int32_t mission = SavedKeys::read(prefs, SavedKeys::Mission);
    const StackGoal* goal = goalOf(mission);
    if (!goal || item.itemName != goal->item)
        return;
    applecount += item.itemValue;
    if (applecount < goal->threshold) {
        applecount = 0;
        return;
    }
    // Counted afresh for the next goal: a count left at 20 apples would meet the next mission's
    // goal with a single leather.
    applecount = 0;
    if (auto* controller = engine().findOfType<GameController>(true)) {
        if (engine::Object* dialog = controller->TaskDoneDlg.get()) {
            dialog->setActive(true);
            engine::Object* outer = mission == kLastMission ? dialog->child(0) : nullptr;
            if (engine::Object* inner = outer ? outer->child(0) : nullptr)
                inner->setActive(true);
        }
    } else {
        engine().log().warning(kInventoryLog, "no gameplay controller to show the task done");
    }
    SavedKeys::write(prefs, SavedKeys::Mission, mission + 1);
    engine().log().debug(kInventoryLog, "mission " + std::to_string(mission) + " done");
}
