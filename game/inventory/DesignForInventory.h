#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The design references of a panel, for restyling it: its title, background, first slot and the
// amount label of its first item.
class DesignForInventory : public engine::Behaviour {
public:
    engine::Ref<engine::Text> inventoryTitle;
    engine::Ref<engine::Image> backgroundInventory, backgroundSlot;
    engine::Ref<engine::Text> amountSlot;

    // The amount label of the icon in the first occupied slot, or null when all are empty.
    engine::Text* getTextAmountOfItem() const;

protected:
    void onStart() override;
};
