/*
 * Keeps a hotbar icon and its copy in the main inventory, its twin, acting as one stack. Each of
 * the two points at the other through its ConsumeItem component. After an icon has moved,
 * settleTwin decides from the panels of both whether the pair still holds, must be broken or has
 * to be created. The lookups climb from icon to slot to container to panel, so they depend on that
 * nesting.
 */
#include "game/inventory/ItemIcons.h"

#include "engine/core/Engine.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"

namespace item_icons {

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
    slot_icons::centreInParent(icon);
}

engine::Object* twinOf(const engine::Object& icon) {
    const auto* use = icon.get<ConsumeItem>();
    engine::Object* twin = use ? use->duplication.get() : nullptr;
    // A twin on its way out (destroyed with its units) is no twin any more.
    return twin && !twin->destroyRequested() ? twin : nullptr;
}

// Only this icon's side of the link is cleared; the twin's side goes with the twin.
void destroyTwin(engine::Object& icon) {
    auto* use = icon.get<ConsumeItem>();
    if (!use || !use->duplication)
        return;
    if (!use->duplication->destroyRequested())
        icon.engine().destroy(*use->duplication);
    // The twin stays alive until the end of the frame; nobody may count it as a twin meanwhile.
    use->duplication.reset();
}

// Sets both directions or neither. Earlier partners are not unlinked here, so an old twin has to
// be dealt with first.
void link(engine::Object& icon, engine::Object* twin) {
    auto* own = icon.get<ConsumeItem>();
    auto* other = twin ? twin->get<ConsumeItem>() : nullptr;
    if (!own || !other)
        return;
    own->duplication = twin;
    other->duplication = &icon;
}

engine::Object* makeTwin(engine::Object& icon, Inventory& mainInventory) {
    const auto item = slot_icons::itemOf(&icon);
    auto* own = icon.get<ConsumeItem>();
    // An icon that cannot hold the link gets no twin: an unlinked one would be a second stack.
    if (!item || !own)
        return nullptr;
    engine::Object* twin = mainInventory.addItemToInventory(item->itemID, item->itemValue);
    if (!twin)
        return nullptr;
    // The twin has to exist before its component can be checked; one that cannot hold the link is
    // removed again, so the units are not counted twice.
    if (!twin->get<ConsumeItem>()) {
        icon.engine().destroy(*twin);
        return nullptr;
    }
    link(icon, twin);
    return twin;
}

// The tagged object comes first; the player's own record is asked only when the tag finds no
// inventory.
Inventory* mainInventory(const engine::Engine& engine) {
    engine::Object* tagged = engine.findByTag("MainInventory");
    if (Inventory* found = tagged ? tagged->get<Inventory>() : nullptr)
        return found;
    return PlayerInventory::mainInventoryOf(engine);
}

bool hasFreeSlot(const Inventory& panel) {
    const engine::Object* container = panel.SlotContainer.get();
    for (std::size_t i = 0; container && i < container->childCount(); ++i) {
        if (!slot_icons::iconIn(*container->child(i)))
            return true;
    }
    return false;
}

namespace {

bool inHotbar(const engine::Object& icon) {
    const engine::Object* panel = panelOf(icon);
    return panel && panel->get<Hotbar>();
}

void showAmounts(engine::Object& icon) {
    if (Inventory* panel = inventoryOf(icon)) {
        panel->stackableSettings();
        panel->updateItemList();
    }
}

}  // namespace

// A pair is valid when one icon is in a hotbar and the other in the main inventory. Dragging from
// the hotbar to the main inventory puts both in main, so the twin is destroyed and the moved icon
// stays as the single stack. Dragging from main to the hotbar finds no twin, so one is made.
void settleTwin(engine::Object& icon) {
    if (icon.destroyRequested())
        return;
    Inventory* main = mainInventory(icon.engine());
    const bool hotbar = inHotbar(icon);
    const bool inMain = main && inventoryOf(icon) == main;
    if (engine::Object* twin = twinOf(icon)) {
        const bool twinInMain = main && inventoryOf(*twin) == main;
        if ((hotbar && twinInMain) || (inMain && inHotbar(*twin))) {
            const auto shown = slot_icons::itemOf(&icon);
            // The moved icon's amount wins: if it shows 7, the twin is set to 7.
            if (auto kept = slot_icons::itemOf(twin); kept && shown)
                kept->itemValue = shown->itemValue;
            showAmounts(*twin);
            return;
        }
        destroyTwin(icon);
        // The twin can still be read here because its destruction waits for the end of the frame;
        // its panel has to rebuild its list without it.
        if (Inventory* panel = inventoryOf(*twin))
            panel->updateItemList();
    }
    // Outside the hotbar a stack stands alone, so nothing more is needed.
    if (!hotbar)
        return;
    // On failure the hotbar icon stays where it is, without a twin.
    if (!main || !makeTwin(icon, *main)) {
        icon.engine().log().warning(kInventoryLog,
                                    "no room in the main inventory for a hotbar twin");
        return;
    }
    main->stackableSettings();
}

}  // namespace item_icons
