#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/ItemType.h"

// Makes a panel the equipment (character) panel: slot i accepts only items of type
// itemTypeOfSlots[i]. The panel's kind is told by this behaviour on its object.
class EquipmentSystem : public engine::Behaviour {
public:
    static constexpr std::size_t kListEntries = 999;

    // Set in the scene.
    std::int32_t slotsInTotal = 0;
    std::vector<ItemType> itemTypeOfSlots = std::vector<ItemType>(kListEntries, ItemType::None);

    // Recomputes slotsInTotal as the panel's width times its height.
    void getSlotsInTotal();

protected:
    // Registers itself as the equipment panel that item uses equip into.
    void onStart() override;
};
