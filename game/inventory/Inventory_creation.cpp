/*
 * Sets a panel up when its object is created: it finds the shared canvas panels, hides itself
 * unless it is a hotbar, loads the item list and, on the main inventory, starts the restore of the
 * saved items. Two helpers serve the layout code, one listing the slots and one building objects
 * from templates.
 */
#include "engine/core/Engine.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/SaveLists.h"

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
    save_lists::ensureLoaded(e, inventStroage, save_lists::kInventory);
    updateItemList();
    if (object().hasTag("MainInventory"))
        FetchDataBaseStroage();
    inputManagerDatabase = e.resources().loadData<InputManager>("InputManager");
}

// The result is a snapshot in child order, so a caller may destroy slots while walking it. Without
// a container it is empty.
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

engine::Object* Inventory::instantiate(std::string& templateField, std::string_view defaultPath,
                                       engine::Object& parent) {
    // The default is written back into the caller's field, so later calls find the path already
    // set.
    if (templateField.empty())
        templateField = defaultPath;
    return engine().resources().instantiate(templateField, parent.scene(), &parent);
}
