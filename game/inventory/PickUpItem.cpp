/*
 * Moves a world item into the player's main inventory. onStart looks up the player, button,
 * database and inventory, and a tag listed in kResourceTagItems decides the item. Each frame the
 * distance and the saved mode either show the button or raise the shared pickupitemflag; an item
 * in reach that finds the flag raised takes itself and clears it. PickupItem is a second way in
 * that ignores the flag and has a longer reach. Both ways try to top up a stack before using a
 * free slot.
 */
#include "game/inventory/PickUpItem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PlayerInventory.h"
#include "game/services/sound/SoundManager.h"

namespace {

constexpr std::string_view kAutoMode = "Auto";
constexpr std::string_view kManualMode = "Mannual";

bool isFull(const Inventory& inventory) {
    // A grid of 4 by 3 is full at 12 listed items. The clamp to 0 matters because a negative
    // product cast to size_t would become huge and the grid would never count as full.
    return inventory.ItemsInInventory.size() >=
           static_cast<std::size_t>(std::max(inventory.width * inventory.height, 0));
}

}  // namespace

void PickUpItem::onStart() {
    _player = engine().findByTag("Player");
    if (engine::Object* button = engine().findByTag("PickupButton"))
        PickupButton = button->child(0);
    if (!itemDatabase)
        itemDatabase = engine().resources().loadData<ItemDataBaseList>("ItemDatabase");
    const auto resource =
        std::find_if(kResourceTagItems.begin(), kResourceTagItems.end(),
                     [this](const ResourceTagItem& entry) { return object().hasTag(entry.tag); });
    if (resource != kResourceTagItems.end() && itemDatabase) {
        // An id the database does not know leaves the item that was set before.
        if (auto copy = itemDatabase->getItemByID(resource->itemID))
            item = std::move(copy);
    }
    if (_player)
        _inventory = PlayerInventory::mainInventoryOf(engine());
}

void PickUpItem::onCreate() {
    engine().signedIn().add(typeid(PickUpItem), *this);
}

void PickUpItem::onDestroy() {
    engine().signedIn().remove(typeid(PickUpItem), *this);
}

float PickUpItem::distanceToPlayer() const {
    // Reads _player unchecked, so callers test it first.
    return engine::distance(object().transform().position(), _player->transform().position());
}

void PickUpItem::showButton(bool shown) {
    if (PickupButton)
        PickupButton->setActive(shown);
}

void PickUpItem::onFrame() {
    if (!_player)
        return;
    distance = distanceToPlayer();
    const bool buttonShown = PickupButton && PickupButton->activeSelf();
    if (distance >= 0 && distance <= kReach && !buttonShown) {
        const std::string mode = saved_keys::read(engine().prefs(), saved_keys::PickItemMode);
        if (mode == kAutoMode) {
            // Raised here and tested further down in the same frame, so automatic mode takes the
            // item without waiting.
            InventoryHost::pickupitemflag = true;
            InventoryHost::dailyrewardflg = true;
        } else if (mode == kManualMode) {
            showButton(true);
        }
    }
    // The button is shared by the world items, so only an item between 2.5 and 4 away hides it.
    // One at 3 does; one at 10 leaves it alone, as a nearer item may have shown it.
    if (distance > kReach && distance <= kButtonHideDistance && buttonShown)
        showButton(false);
    if (!_inventory || !InventoryHost::pickupitemflag || !item || distanceToPlayer() > kReach)
        return;
    if (takeIntoInventory())
        taken();
    else
        inventoryFull();
}

bool PickUpItem::takeIntoInventory() {
    Inventory& inventory = *_inventory;
    // Tried before the capacity test, since a full grid may still have room on a stack of the same
    // item.
    if (inventory.checkIfItemAllreadyExist(item->itemID, item->itemValue)) {
        inventory.updateDataBaseStroage();
        return true;
    }
    if (isFull(inventory))
        return false;
    // The list may be out of date; only a placed stack lets the world item go.
    const bool placed = inventory.addItemToInventory(item->itemID, item->itemValue) != nullptr;
    inventory.updateItemList();
    inventory.stackableSettings();
    return placed;
}

void PickUpItem::tellGained() {
    if (!item)
        return;
    if (auto* controller = engine().findOfType<InventoryHost>(true))
        controller->onGained.raise(
            {InventoryHost::Gain::PickedUp, item->itemID, item->itemValue, {}});
}

void PickUpItem::taken() {
    tellGained();
    engine().destroy(object());
    showButton(false);
    // Clearing the flag ends the request, so one raise does not go on to take the other items in
    // reach.
    InventoryHost::pickupitemflag = false;
    if (SoundManager::Instance)
        SoundManager::Instance->PickUpItemSoundfun();
}

void PickUpItem::inventoryFull() {
    InventoryHost::pickupitemflag = false;
    auto* controller = engine().findOfType<InventoryHost>(true);
    if (controller)
        controller->InventoryFullDialoug();
    engine().log().debug(kInventoryLog, "Full");
    // Leaving automatic mode matters here: otherwise the next frame in reach would raise the flag
    // again and the full-inventory dialogue would be called for repeatedly.
    saved_keys::write(engine().prefs(), saved_keys::PickItemMode, kManualMode);
    if (controller && controller->AutoImage)
        controller->AutoImage->setColor(engine::Color::white());
}

void PickUpItem::PickupItem() {
    // Without a main inventory, or out of reach, the item stays in the world: destroying it
    // then would lose it without anything taken.
    if (!_inventory || !_player || !item)
        return;
    const float reach = distanceToPlayer();
    engine().log().debug(kInventoryLog, "pick-up distance " + std::to_string(reach));
    // An item at 2.8 is still taken here, though onFrame stops at 2.5.
    if (reach > kDirectReach)
        return;
    Inventory& inventory = *_inventory;
    const bool toppedUp = inventory.checkIfItemAllreadyExist(item->itemID, item->itemValue);
    engine().log().debug(kInventoryLog, toppedUp ? "topped up a stack" : "no stack to top up");
    if (toppedUp) {
        // The saved inventory must hold the units before the world item goes.
        inventory.updateDataBaseStroage();
    } else {
        const bool placed =
            !isFull(inventory) && inventory.addItemToInventory(item->itemID, item->itemValue);
        inventory.updateItemList();
        inventory.stackableSettings();
        // Unlike inventoryFull, this leaves the mode and the flag alone and opens no dialogue. The
        // world item stays, so nothing is lost.
        if (!placed) {
            showButton(false);
            return;
        }
    }
    tellGained();
    engine().destroy(object());
    showButton(false);
}
