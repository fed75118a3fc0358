#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LocalClock.h"
#include "engine/core/Object.h"
#include "game/core/Item.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/SavedKeys.h"

namespace engine {
class Engine;
}

// The one writer of the saved inventory and storage lists. Every SaveInventoryData,
// SaveStorageData, UpdateInventoryUser and PlayerStorageUpdateList of the game delegates here, so
// the lists' names, the text format and the restore guard have one home.
namespace save_lists {

// A shared working list (loaded by its resource path, one object for the run) and the key its
// text is stored under.
struct SavedList {
    std::string_view path;
    saved_keys::StringKey key;
};
inline constexpr SavedList kInventory{"InventoryStorage", saved_keys::DataInventory};
inline constexpr SavedList kStorage{"PlayerStorage", saved_keys::DataStorage};

// The list, loaded into the field on first need; a missing asset gives an empty list (logged).
ItemDataBaseList& ensureLoaded(engine::Engine& engine, std::shared_ptr<ItemDataBaseList>& field,
                               const SavedList& list);
// The list becomes the items of the container's occupied slots, in slot order; for a panel's
// slot container, what the panel saves (Inventory::savedItems).
void refill(ItemDataBaseList& list, const engine::Object* container);
// Stores the list's JSON text under its key and flushes the store. The inventory list is not
// written while the main inventory restores its saved text (isFetch): the text being restored
// must stay intact. False when nothing was written.
bool write(engine::Engine& engine, const SavedList& list, std::shared_ptr<ItemDataBaseList>& field);
// Refills the list from the container, then writes it.
bool save(engine::Engine& engine, const SavedList& list, std::shared_ptr<ItemDataBaseList>& field,
          const engine::Object* container);
// The list stored under the key (at most `room` items), or nothing when the key is absent. A
// damaged text gives the items that still read back (none when it does not parse); before the
// next save can replace it, the text is copied to a key beside it named with the time
// (damagedKey) and the player is told what was kept.
std::optional<std::vector<std::shared_ptr<Item>>> read(engine::Engine& engine,
                                                       const SavedList& list, std::size_t room);
// The key a damaged text of `key` is kept under: "DataInventory.damaged-20260102-030405".
std::string damagedKey(std::string_view key, const engine::LocalDateTime& when);
// Whether a panel is restoring the saved inventory.
bool restoreRunning(const engine::Engine& engine);

// The rebuild after drops and uses: the storage list from the storage panel while it is open (a
// closed panel holds none of the box's items), and the inventory list from the main inventory
// panel, open or closed (its icons stay while it is closed; the hotbar's twins live there).
void saveShownLists(engine::Engine& engine, engine::Object* storagePanel,
                    engine::Object* inventoryPanel, std::shared_ptr<ItemDataBaseList>& storage,
                    std::shared_ptr<ItemDataBaseList>& inventory);

}  // namespace save_lists
