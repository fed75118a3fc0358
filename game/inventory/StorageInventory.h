#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/InputManager.h"
#include "game/core/Item.h"
#include "game/core/ItemDataBaseList.h"

class Inventory;
class Tooltip;

// A storage box in the world. While the player stands near it, its storage button shows; a press
// opens the shared storage panel after a short wait and fills it with the box's items, a second
// press (or walking away) closes the panel and takes its items back. The box's items live in
// storageItems while the panel is closed and in the panel (its icons and the units that found no
// slot) while it is open.
class StorageInventory : public engine::Behaviour {
public:
    // False while a box fills its panel: the panel's adds then save nothing.
    inline static engine::ClassValue<bool> storageflag = true;

    engine::Ref<engine::Object> StorageButton;
    // The storage panel, carrying an Inventory.
    engine::Ref<engine::Object> inventory;
    std::vector<std::shared_ptr<Item>> storageItems;
    std::shared_ptr<ItemDataBaseList> itemDatabase;
    // The storage save list ("PlayerStorage").
    std::shared_ptr<ItemDataBaseList> Playerstorage;
    // Farthest the player may stand from the box for the button to show.
    std::int32_t distanceToOpenStorage = 0;
    // Seconds between the press and the panel opening.
    float timeToOpenStorage = 0;
    std::shared_ptr<InputManager> inputManagerDatabase;
    // The tooltip of the object tagged "Tooltip", when there is one; not read further.
    engine::Ref<Tooltip> tooltip;
    engine::Ref<Inventory> inv;
    engine::Ref<engine::Object> player;
    // The panel is wanted open.
    bool showStorage = false;

    // The storage button's handler: toggles the panel.
    void openstorage();
    // Opening: waits timeToOpenStorage, then opens the panel if this is still the latest press
    // and the box is still wanted open. Closing: at once.
    engine::Task OpenInventoryWithTimer();
    // Fills the storage panel from storageItems (nothing is saved meanwhile).
    void addItemsToInventory();
    // storageItems becomes what the panel saves: its stacks and the units that found no slot.
    void setListofStorage();
    // Puts units of an item straight into the box and saves the storage list.
    void addItemToStorage(std::int32_t id, std::int32_t value);
    // Loads the item database if it is not set.
    void setImportantVariables();

protected:
    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

private:
    // Takes the open panel's items back into the box, closes it and clears its icons.
    void closePanel();
    // Counts the opening presses: a wait that ends after a later press opens nothing, so two
    // waits that both end open cannot fill the panel twice.
    std::uint64_t openingPress_ = 0;
};
