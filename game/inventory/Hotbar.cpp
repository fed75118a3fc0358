#include "game/inventory/Hotbar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SlotIcons.h"

std::int32_t Hotbar::getSlotsInTotal() {
    if (const auto* inventory = object().get<Inventory>())
        slotsInTotal = inventory->width * inventory->height;
    return slotsInTotal;
}

void Hotbar::onFrame() {
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    engine::Object* container = object().child(1);
    if (!events || !container)
        return;
    const auto keys = std::min<std::size_t>(static_cast<std::size_t>(std::max(slotsInTotal, 0)),
                                            keyCodesForSlots.size());
    for (std::size_t i = 0; i < keys && i < container->childCount(); ++i) {
        if (!events->input().keyWentDown(keyCodesForSlots[i]))
            continue;
        engine::Object* icon = slot_icons::iconIn(*container->child(i));
        auto item = slot_icons::itemOf(icon);
        if (!item || item->itemType == ItemType::KitAmmo)
            continue;
        // The use takes the twin along (a consumed unit, an equipped item); destroying it first
        // would lose the stack at the next restart when the use does nothing.
        if (auto* use = icon->get<ConsumeItem>())
            use->consumeIt();
    }
}
