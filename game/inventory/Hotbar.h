#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/KeyCode.h"

// Makes a panel a quick-use bar: key i uses the item in slot i. The panel's kind is told by this
// behaviour on its object.
class Hotbar : public engine::Behaviour {
public:
    static constexpr std::size_t kListEntries = 999;

    std::vector<engine::KeyCode> keyCodesForSlots =
        std::vector<engine::KeyCode>(kListEntries, engine::KeyCode::None);
    // Set in the scene: the number of slots the keys serve.
    std::int32_t slotsInTotal = 0;

    // Recomputes slotsInTotal as the panel's width times its height, and returns it.
    std::int32_t getSlotsInTotal();

protected:
    void onFrame() override;
};
