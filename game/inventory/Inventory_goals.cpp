#include <string>

#include "engine/core/Engine.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"

void Inventory::countTowardsGoal(const Item& item) {
    const std::int32_t mission = saved_keys::read(engine().prefs(), saved_keys::Mission);
    const Mission* goal = findGoal(mission, GoalKind::HoldStack);
    if (!goal || item.itemName != goal->item)
        return;
    applecount += item.itemValue;
    if (applecount < goal->count) {
        applecount = 0;
        return;
    }
    // Counted afresh for the next goal: a count left at 20 apples would meet the next mission's
    // goal with a single leather.
    applecount = 0;
    InventoryHost::completeMission(engine());
    engine().log().debug(kInventoryLog, "mission " + std::to_string(mission) + " done");
}
