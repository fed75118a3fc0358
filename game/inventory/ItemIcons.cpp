#include "game/inventory/ItemIcons.h"

#include "engine/core/Engine.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SlotIcons.h"

namespace ItemIcons {

engine::Object* panelOf(const engine::Object& icon) {
    engine::Object* slot = icon.parent();
    engine::Object* container = slot ? slot->parent() : nullptr;
    return container ? container->parent() : nullptr;
}

Inventory* inventoryOf(const engine::Object& icon) {
    engine::Object* panel = panelOf(icon);
    return panel ? panel->get<Inventory>() : nullptr;
}

void moveInto(engine::Object& icon, engine::Object& slot) {
    icon.setParent(&slot);
    SlotIcons::centreInParent(icon);
}

engine::Object* twinOf(const engine::Object& icon) {
    const auto* use = icon.get<ConsumeItem>();
    return use ? use->duplication.get() : nullptr;
}

void destroyTwin(engine::Object& icon) {
    auto* use = icon.get<ConsumeItem>();
    if (!use || !use->duplication)
        return;
    icon.engine().destroy(*use->duplication);
    // The twin stays alive until the end of the frame; nobody may count it as a twin meanwhile.
    use->duplication.reset();
}

engine::Object* makeTwin(engine::Object& icon, Inventory& mainInventory) {
    const auto item = SlotIcons::itemOf(&icon);
    if (!item)
        return nullptr;
    engine::Object* twin = mainInventory.addItemToInventory(item->itemID, item->itemValue);
    auto* own = icon.get<ConsumeItem>();
    auto* other = twin ? twin->get<ConsumeItem>() : nullptr;
    if (!own || !other)
        return twin;
    own->duplication = twin;
    other->duplication = &icon;
    return twin;
}

}  // namespace ItemIcons
