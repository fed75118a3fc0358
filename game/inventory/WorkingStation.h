#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/KeyCode.h"

class CraftSystem;
class Inventory;

// A work station: its key opens a crafting panel while the player stands near; a second press,
// or walking away, returns the panel's items to the main inventory and closes it.
class WorkingStation : public engine::Behaviour {
public:
    engine::KeyCode openInventory = engine::KeyCode::None;
    engine::Ref<engine::Object> craftSystem;
    std::int32_t distanceToOpenWorkingStation = 3;
    bool showCraftSystem = false;
    engine::Ref<Inventory> craftInventory;
    engine::Ref<CraftSystem> cS;

protected:
    void onStart() override;
    void onFrame() override;

private:
    void closePanel();
};
