/*
 * Sets up an inventory panel: it looks up the two panels under the canvas, switches its own object
 * off unless it carries the hotbar, and loads the list and key bindings that the adding and saving
 * methods use. The panel tagged as the main inventory also starts the delayed restore of its saved
 * items. The helpers below serve the other methods: one lists the slots, and two fill an unset
 * field with a default and keep it there.
 */
#include "engine/core/Engine.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"

void Inventory::resetClassValues() {
    ItemConsumed.clear();
    ItemEquip.clear();
    UnEquipItem.clear();
    InventoryOpen.clear();
    AllInventoriesClosed.clear();
}

void Inventory::onCreate() {
    engine::Engine& e = engine();
    if (engine::Object* canvas = e.findByTag("Canvas")) {
        StoragePannel = canvas->child(1);
        InventoryPannel = canvas->child(0);
    } else {
        e.log().warning(kInventoryLog, "no object tagged \"Canvas\"; the panels are not known");
    }
    // Every panel but the hotbar starts closed and is opened by openInventory.
    if (!object().get<Hotbar>())
        object().setActive(false);
    ensureLoaded(inventStroage, "InventoryStorage");
    updateItemList();
    // The restore empties the slots and refills them from the main inventory's saved text, so
    // other panels must not start it.
    if (object().hasTag("MainInventory"))
        FetchDataBaseStroage();
    inputManagerDatabase = e.resources().loadData<InputManager>("InputManager");
}

// Slots come in child order, so a position in this list is the slot number that skipSlot and
// getPositionOfItem use. Without a container the list is empty.
std::vector<engine::Object*> Inventory::slots() const {
    std::vector<engine::Object*> found;
    const engine::Object* container = SlotContainer.get();
    if (!container)
        return found;
    found.reserve(container->childCount());
    for (std::size_t i = 0; i < container->childCount(); ++i)
        found.push_back(container->child(i));
    return found;
}

// The default path is written back to the field, so a caller can name the template in its own log
// message afterwards.
engine::Object* Inventory::instantiate(std::string& templateField, std::string_view defaultPath,
                                       engine::Object& parent) {
    if (templateField.empty())
        templateField = defaultPath;
    return engine().resources().instantiate(templateField, parent.scene(), &parent);
}

// The fallback list is stored in the field too, so later calls work on the same list and keep what
// was put into it.
ItemDataBaseList& Inventory::ensureLoaded(std::shared_ptr<ItemDataBaseList>& field,
                                          std::string_view path) {
    if (!field)
        field = engine().resources().loadData<ItemDataBaseList>(path);
    // A missing asset still gives a list to work on, so the saves write an empty one.
    if (!field) {
        engine().log().error(kInventoryLog,
                             "no save list \"" + std::string(path) + "\"; an empty one is used");
        field = std::make_shared<ItemDataBaseList>();
    }
    return *field;
}
