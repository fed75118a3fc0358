/*
 * Moves the inventory and storage lists between the panels' slots, the shared working lists and
 * the preference store. Saving goes from the slots through refill into the list, then as JSON text
 * through write into the store. Reading goes back from the text to items, and keeps a copy of a
 * damaged text under a key of its own before a later save can overwrite it.
 */
#include "game/inventory/SaveLists.h"

#include <cstdio>
#include <string>
#include <variant>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/SlotIcons.h"

namespace save_lists {

// The field is passed by reference, so the loaded or empty list stays in the caller's field and
// later calls reuse it.
ItemDataBaseList& ensureLoaded(engine::Engine& engine, std::shared_ptr<ItemDataBaseList>& field,
                               const SavedList& list) {
    if (!field)
        field = engine.resources().loadData<ItemDataBaseList>(list.path);
    // A missing asset still gives a list to work on, so a save never reads a null.
    if (!field) {
        engine.log().error(kInventoryLog,
                           "no save list \"" + std::string(list.path) + "\"; an empty one is used");
        field = std::make_shared<ItemDataBaseList>();
    }
    return *field;
}

void refill(ItemDataBaseList& list, const engine::Object* container) {
    const engine::Object* panel = container ? container->parent() : nullptr;
    const Inventory* owner = panel ? panel->get<Inventory>() : nullptr;
    // The owner's savedItems is used only when this container is the very one the Inventory names
    // as its slots; otherwise the icons are read directly. A null container leaves the list empty.
    list.itemList = owner && owner->SlotContainer.get() == container
                        ? owner->savedItems()
                        : slot_icons::itemsOfSlots(container);
}

bool restoreRunning(const engine::Engine& engine) {
    for (const Inventory* panel : engine.findAllOfType<Inventory>(true)) {
        if (panel->isFetch)
            return true;
    }
    return false;
}

bool write(engine::Engine& engine, const SavedList& list,
           std::shared_ptr<ItemDataBaseList>& field) {
    const ItemDataBaseList& items = ensureLoaded(engine, field, list);
    // Only the inventory key is held back; the storage list is still written during a restore.
    if (list.key.name == kInventory.key.name && restoreRunning(engine)) {
        engine.log().debug(kInventoryLog, "inventory restore running; not saved");
        return false;
    }
    saved_keys::write(engine.prefs(), list.key, JsonHelper::ToJson(items.itemList));
    engine.prefs().save();
    return true;
}

bool save(engine::Engine& engine, const SavedList& list, std::shared_ptr<ItemDataBaseList>& field,
          const engine::Object* container) {
    // The refill comes before the restore check in write, so a refused save has still changed the
    // list in memory, though not the stored text.
    refill(ensureLoaded(engine, field, list), container);
    return write(engine, list, field);
}

namespace {

constexpr std::string_view kDamagedMark = ".damaged-";

// Keeps a damaged text once: a text already kept aside is not copied again by the next read.
// False when it was kept before.
bool setAside(engine::PrefStore& prefs, std::string_view key, const std::string& text,
              const engine::LocalDateTime& when) {
    const std::string prefix = std::string(key) + std::string(kDamagedMark);
    // The keys are sorted, so those sharing the prefix stand together: the walk starts at the
    // first and stops at the first key without it.
    for (auto it = prefs.values().lower_bound(prefix);
         it != prefs.values().end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        if (const auto* kept = std::get_if<std::string>(&it->second); kept && *kept == text)
            return false;
    }
    prefs.setString(damagedKey(key, when), text);
    prefs.save();
    return true;
}

}  // namespace

std::string damagedKey(std::string_view key, const engine::LocalDateTime& when) {
    char stamp[32];
    // The zero padding gives each part a fixed width, so the keys of one list sort by time.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day,
                  when.hour, when.minute, when.second);
    return std::string(key) + std::string(kDamagedMark) + stamp;
}

std::optional<std::vector<std::shared_ptr<Item>>> read(engine::Engine& engine,
                                                       const SavedList& list, std::size_t room) {
    // An absent key gives nullopt, while a text that does not parse gives an empty vector, so a
    // caller can tell no save from a lost one.
    if (!saved_keys::has(engine.prefs(), list.key))
        return std::nullopt;
    const std::string text = saved_keys::read(engine.prefs(), list.key);
    JsonHelper::Salvage salvage;
    auto items = JsonHelper::FromJson(text, engine.log(), room, &salvage);
    // setAside is reached only for a damaged text and returns false for one it already holds, so
    // reading the same damaged text again brings no second notice.
    if ((!items || salvage.damaged > 0) &&
        setAside(engine.prefs(), list.key.name, text, engine.app().clock().now())) {
        const std::size_t kept = items ? items->size() : 0;
        // How many stacks a text that does not parse held is not known (0).
        const std::size_t lost = items ? salvage.damaged : 0;
        engine.prefs().notify(
            {engine::SaveNotice::Kind::Damaged, std::string(list.key.name), kept, lost});
    }
    return items ? std::move(*items) : std::vector<std::shared_ptr<Item>>{};
}

void saveShownLists(engine::Engine& engine, engine::Object* storagePanel,
                    engine::Object* inventoryPanel, std::shared_ptr<ItemDataBaseList>& storage,
                    std::shared_ptr<ItemDataBaseList>& inventory) {
    ensureLoaded(engine, storage, kStorage);
    ensureLoaded(engine, inventory, kInventory);
    // Saving a closed storage panel would replace the stored list with whatever its slots hold
    // then, so the list is left alone.
    if (storagePanel && storagePanel->activeInHierarchy()) {
        engine.log().debug(kInventoryLog, "Update Storage Data");
        save(engine, kStorage, storage, storagePanel->child(1));
    }
    if (inventoryPanel)
        save(engine, kInventory, inventory, inventoryPanel->child(1));
}

}  // namespace save_lists
