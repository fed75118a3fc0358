/*
 * Gives a panel its measures and its slots. getPrefabs runs the whole sequence: fill in template
 * paths, find the container and grid, take the defaults for the panel's kind, then size the grid,
 * create or remove slots and apply cell size and padding. The later steps read the width, height
 * and padding fields that the defaults set, so the order matters. When slots are removed, their
 * stacks are moved to the slots that remain, and itemsWithoutRoom works out beforehand which of
 * them would not fit.
 */
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/InventoryTemplatePaths.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SlotIcons.h"

InventoryKind Inventory::kind() const {
    // A hotbar row wins over the others, and crafting over equipment.
    if (object().get<Hotbar>())
        return InventoryKind::Hotbar;
    if (object().get<CraftSystem>())
        return InventoryKind::Crafting;
    if (object().get<EquipmentSystem>())
        return InventoryKind::Equipment;
    return InventoryKind::Ordinary;
}

bool Inventory::characterSystem() const {
    return object().get<EquipmentSystem>() != nullptr;
}

// A negative width or height counts as 0, because converting it to an unsigned type would give a
// huge number.
std::size_t Inventory::capacity() const {
    return static_cast<std::size_t>(std::max(width, 0)) *
           static_cast<std::size_t>(std::max(height, 0));
}

// Paths that are already set are kept; only empty ones get the default. The measures, in contrast,
// are overwritten by setDefaultSettings on each run.
void Inventory::getPrefabs() {
    namespace paths = inventory_template_paths;
    for (auto [field, path] : {std::pair{&prefabCanvasWithPanel, paths::CanvasWithPanel},
                               {&prefabSlot, paths::Slot},
                               {&prefabSlotContainer, paths::SlotContainer},
                               {&prefabItem, paths::Item},
                               {&prefabDraggingItemContainer, paths::DraggingItem},
                               {&prefabPanel, paths::Panel}}) {
        if (field->empty())
            *field = path;
    }
    if (!itemDatabase)
        itemDatabase = engine().resources().loadData<ItemDataBaseList>("ItemDatabase");
    setImportantVariables();
    setDefaultSettings();
    adjustInventorySize();
    updateSlotAmount(width, height);
    updateSlotSize();
    updatePadding();
}

// Relies on the child order of the panel: the slot container is child 1. Without it the grid
// fields keep their former values, and updateSlotAmount builds a container from the template.
void Inventory::setImportantVariables() {
    PanelRectTransform = object().get<engine::RectTransform>();
    SlotContainer = object().child(1);
    if (engine::Object* container = SlotContainer.get()) {
        SlotGridLayout = container->get<engine::GridLayout>();
        SlotGridRectTransform = container->get<engine::RectTransform>();
    }
}

void Inventory::setDefaultSettings() {
    const InventoryKind own = kind();
    const auto found =
        std::find_if(kInventoryLayoutDefaults.begin(), kInventoryLayoutDefaults.end(),
                     [&](const InventoryLayoutDefaults& d) { return d.kind == own; });
    const InventoryLayoutDefaults& d = *found;
    width = d.width;
    height = d.height;
    slotSize = d.slotSize;
    iconSize = kDefaultIconSize;
    paddingBetweenX = d.paddingBetweenX;
    paddingBetweenY = d.paddingBetweenY;
    paddingLeft = d.paddingSides;
    paddingRight = d.paddingSides;
    paddingTop = d.paddingTop;
    paddingBottom = d.paddingBottom;
}

// Needs the container and the current measures, so it runs after setImportantVariables and
// setDefaultSettings.
void Inventory::adjustInventorySize() {
    engine::Object* container = SlotContainer.get();
    auto* rect = container ? container->get<engine::RectTransform>() : nullptr;
    if (!rect)
        return;
    // There is one gap fewer than there are columns: 5 columns of 50 with gaps of 10 and sides of
    // 15 give 250 + 40 + 30 = 320.
    const std::int32_t gridWidth =
        width * slotSize + paddingBetweenX * (width - 1) + paddingLeft + paddingRight;
    rect->setSizeDelta({static_cast<float>(gridWidth), 0});
}

// Brings the number of slots to w * h and can be called again on a filled panel. It first makes
// sure of a container, then removes surplus slots while remembering their stacks, adds missing
// slots, and finally puts the remembered stacks back.
void Inventory::updateSlotAmount(std::int32_t w, std::int32_t h) {
    if (prefabSlot.empty())
        prefabSlot = inventory_template_paths::Slot;
    if (!SlotContainer) {
        engine::Object* made =
            instantiate(prefabSlotContainer, inventory_template_paths::SlotContainer, object());
        if (!made)
            return;
        SlotContainer = made;
        SlotContainerRectTransform = made->get<engine::RectTransform>();
        SlotGridRectTransform = SlotContainerRectTransform;
        SlotGridLayout = made->get<engine::GridLayout>();
    }
    engine::Object& container = *SlotContainer;
    if (!SlotContainerRectTransform)
        SlotContainerRectTransform = container.get<engine::RectTransform>();
    slot_icons::centreInParent(container);

    std::vector<engine::Object*> slotList;
    for (engine::Object* child : slots()) {
        // Children with another tag, or already on their way out, are neither counted nor removed.
        if (child->hasTag("Slot") && !child->destroyRequested())
            slotList.push_back(child);
    }
    const std::size_t wanted =
        static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));

    // Removed from the end, so the last slot's item is displaced first. A displaced twin keeps
    // its hotbar partner: the copy that comes back is linked to it again.
    struct Displaced {
        // Shared ownership keeps the stack and its amount readable after its icon and slot are
        // gone.
        std::shared_ptr<Item> item;
        engine::Ref<engine::Object> partner;
    };
    std::vector<Displaced> displaced;
    while (slotList.size() > wanted) {
        engine::Object* last = slotList.back();
        if (engine::Object* icon = slot_icons::iconIn(*last)) {
            if (auto item = slot_icons::itemOf(icon)) {
                // The partner is noted before the item is deleted, since the link is read from the
                // icon.
                displaced.push_back({item, item_icons::twinOf(*icon)});
                deleteItemFromInventory(*item);
            }
        }
        slotList.pop_back();
        // Destroyed at once rather than at the end of the frame, so the slot is gone before the
        // displaced stacks look for a place.
        engine().destroyNow(*last);
    }
    while (slotList.size() < wanted) {
        engine::Object* slot = instantiate(prefabSlot, inventory_template_paths::Slot, container);
        // Without this exit a template that cannot be built would keep the loop running forever,
        // as the list would never grow.
        if (!slot)
            break;
        // Slots are named from 1: with 4 in the list, the new one becomes "5".
        slot->setName(std::to_string(slotList.size() + 1));
        slotList.push_back(slot);
    }

    // The displaced stacks keep their own amounts: the database's would turn 17 wood into 1.
    const bool room = ItemsInInventory.size() < wanted;
    for (const Displaced& d : displaced) {
        engine::Object* icon = room ? addItemToInventory(d.item->itemID) : nullptr;
        // No icon means no item, so a stack that was not placed goes to the warning branch.
        if (auto copy = slot_icons::itemOf(icon)) {
            copy->itemValue = d.item->itemValue;
            item_icons::link(*icon, d.partner.get());
        } else {
            engine().log().warning(kInventoryLog,
                                   "no room for " + std::to_string(d.item->itemValue) + " " +
                                       d.item->itemName + " of a removed slot; it found no room");
            // The hotbar stack it was the twin of goes with it (dropTheRestItems put it in the
            // world when a backpack shrank the inventory).
            if (d.partner)
                engine().destroy(*d.partner);
        }
    }
    if (room)
        stackableSettings();
    setImportantVariables();
}

// Predicts what a shrink to slotCount slots would leave over, without changing anything. With 6
// slots cut to 4, one of the first four empty and slots 5 and 6 filled, beyond holds the items of
// 6 and 5; the empty slot goes to 6, and the item of slot 5 is returned.
std::vector<std::shared_ptr<Item>> Inventory::itemsWithoutRoom(std::size_t slotCount) const {
    const auto all = slots();
    std::size_t empty = 0;
    for (std::size_t i = 0; i < std::min(slotCount, all.size()); ++i) {
        if (!slot_icons::iconIn(*all[i]))
            ++empty;
    }
    // updateSlotAmount gives the empty slots to the stacks beyond, the last slot's first.
    std::vector<std::shared_ptr<Item>> beyond;
    for (std::size_t i = all.size(); i > slotCount; --i) {
        if (auto item = slot_icons::itemIn(*all[i - 1]))
            beyond.push_back(std::move(item));
    }
    if (beyond.size() <= empty)
        return {};
    std::vector<std::shared_ptr<Item>> without(beyond.begin() + static_cast<std::ptrdiff_t>(empty),
                                               beyond.end());
    // Collected from the last slot backwards, so reversing restores slot order for the caller.
    std::reverse(without.begin(), without.end());
    return without;
}

void Inventory::updateSlotSize(std::int32_t s) {
    if (auto* grid = SlotGridLayout.get())
        grid->setCellSize({static_cast<float>(s), static_cast<float>(s)});
    updateItemSize();
}

void Inventory::updateSlotSize() {
    updateSlotSize(slotSize);
}

void Inventory::updatePadding(std::int32_t, std::int32_t) {
    updatePadding();
}

void Inventory::updatePadding() {
    auto* grid = SlotGridLayout.get();
    if (!grid)
        return;
    grid->setSpacing({static_cast<float>(paddingBetweenX), static_cast<float>(paddingBetweenY)});
    grid->setPaddingBottom(paddingBottom);
    grid->setPaddingRight(paddingRight);
    grid->setPaddingLeft(paddingLeft);
    grid->setPaddingTop(paddingTop);
}

// Resizes the icon and its child 2 to the slot's side. Child 0 is left out, which is why
// updateIconSize can set it first and call this afterwards without losing its size.
void Inventory::updateItemSize() {
    const auto side = static_cast<float>(slotSize);
    for (engine::Object* slot : slots()) {
        if (engine::Object* icon = slot_icons::iconIn(*slot)) {
            slot_icons::setSquareSize(icon, side);
            slot_icons::setSquareSize(icon->child(2), side);
        }
    }
}

void Inventory::updateIconSize(std::int32_t s) {
    for (engine::Object* slot : slots()) {
        if (engine::Object* icon = slot_icons::iconIn(*slot))
            slot_icons::setSquareSize(icon->child(0), static_cast<float>(s));
    }
    updateItemSize();
}

// The picture is expected as the first child of the panel's first child; if any step of that path
// is absent, the panel keeps its look and a warning is logged.
void Inventory::changeInventoryPanelDesign(const engine::Image& image) {
    engine::Object* background = object().child(0);
    engine::Object* picture = background ? background->child(0) : nullptr;
    auto* target = picture ? picture->get<engine::Image>() : nullptr;
    if (!target) {
        engine().log().warning(kInventoryLog, "panel \"" + object().name() +
                                                  "\" has no background picture to restyle");
        return;
    }
    target->copyLookFrom(image);
}
