#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InputManager.h"
#include "game/core/Item.h"
#include "game/core/ItemDataBaseList.h"

// The kinds of inventory panel, told by the behaviours on the panel object (Hotbar,
// EquipmentSystem, CraftSystem); a panel with none of them is ordinary (main inventory, storage).
enum class InventoryKind { Ordinary, Hotbar, Crafting, Equipment };

// The layout numbers a panel of one kind starts from (setDefaultSettings).
struct InventoryLayoutDefaults {
    InventoryKind kind;
    std::int32_t width, height, slotSize;
    std::int32_t paddingBetweenX, paddingBetweenY;
    // Left and right alike.
    std::int32_t paddingSides, paddingTop, paddingBottom;
};

inline constexpr std::int32_t kDefaultIconSize = 100;

inline constexpr std::array<InventoryLayoutDefaults, 4> kInventoryLayoutDefaults = {{
    {InventoryKind::Ordinary, 5, 5, 50, 5, 5, 10, 35, 10},
    {InventoryKind::Hotbar, 9, 1, 50, 5, 5, 10, 10, 10},
    {InventoryKind::Crafting, 3, 3, 55, 5, 5, 25, 35, 95},
    {InventoryKind::Equipment, 2, 4, 50, 100, 20, 10, 35, 10},
}};

// An inventory panel: a grid of slots (the panel's child 1 holds the slots, each tagged "Slot";
// an occupied slot holds an item icon as its child 0) and the list of the items they show. The
// main inventory, the storage box panel, the hotbar, the equipment and the crafting panel all
// carry one. The implementation is split by concern: creation, layout, contents, adding, saves,
// mission goals, panels and the help dialog.
class Inventory : public engine::Behaviour {
public:
    // ---- Class-wide events, shared by every panel ----
    inline static engine::ClassValue<engine::CallbackList<std::shared_ptr<Item>>> ItemConsumed,
        ItemEquip, UnEquipItem;
    // Nothing in the game subscribes to these two.
    inline static engine::ClassValue<engine::CallbackList<>> InventoryOpen, AllInventoriesClosed;
    // Drops every subscriber (a fresh run).

    // ---- Templates (resource paths; an empty one is loaded from its default when needed) ----
    std::string prefabCanvasWithPanel, prefabSlot, prefabSlotContainer, prefabItem,
        prefabDraggingItemContainer, prefabPanel;

    std::shared_ptr<ItemDataBaseList> itemDatabase;
    std::string inventoryTitle;  // not read by the rules
    engine::Ref<engine::RectTransform> PanelRectTransform;
    engine::Ref<engine::Image> PanelImage;  // not read by the rules
    engine::Ref<engine::Object> SlotContainer;
    engine::Ref<engine::RectTransform> SlotContainerRectTransform, SlotGridRectTransform;
    engine::Ref<engine::GridLayout> SlotGridLayout;
    // Marks the main inventory for setAsMain.
    bool mainInventory = false;

    // The items of the occupied slots in slot order, as of the last rebuild (updateItemList).
    std::vector<std::shared_ptr<Item>> ItemsInInventory;
    // The lists read back from "DataInventory" and "DataStorage".
    std::vector<std::shared_ptr<Item>> LoadInventoryList, LoadStorageList;
    // The shared save lists "InventoryStorage" and "PlayerStorage": one object each for the run.
    std::shared_ptr<ItemDataBaseList> inventStroage, PlayerStroage;
    // Saved units the last restore or box fill found no slot for. They stay in every save of
    // this panel until the next restore or fill places them.
    std::vector<std::shared_ptr<Item>> unplacedSaved;

    // ---- Layout (set in the scene, or by setDefaultSettings) ----
    std::int32_t height = 0, width = 0;
    // Amounts are shown, and stacks may be merged by dragging.
    bool stackable = false;
    std::int32_t slotSize = 0, iconSize = 0;
    std::int32_t paddingBetweenX = 0, paddingBetweenY = 0;
    std::int32_t paddingLeft = 0, paddingRight = 0, paddingBottom = 0, paddingTop = 0;
    // Where the amount label sits inside an icon.
    std::int32_t positionNumberX = 0, positionNumberY = 0;

    std::shared_ptr<InputManager> inputManagerDatabase;
    // Children 1 and 0 of the object tagged "Canvas", taken when the panel is created.
    engine::Ref<engine::Object> StoragePannel, InventoryPannel;
    // True while the saved inventory is restored: from the restore's start, through its 0.5 s
    // wait, to its end. Nothing is saved meanwhile, so the text being restored stays intact.
    bool isFetch = false;
    // Running count of the mission goal checks; starts at 0 with each load of the scene.
    std::int32_t applecount = 0;

    // ---- Layout (Inventory_layout.cpp) ----
    // Sets the panel up from its templates and defaults; nothing in the running game calls it.
    void getPrefabs();
    // Takes the panel's rectangle and the slot container's (child 1) references.
    void setImportantVariables();
    void setDefaultSettings();
    // Sizes the slot container to the grid's width; its height is left at 0, the slots hang from
    // its top edge.
    void adjustInventorySize();
    // Makes the slot count w × h. Items of removed slots come back, with their own amounts (and
    // a twin with its hotbar link), in the first empty slots while there is room.
    void updateSlotAmount(std::int32_t w, std::int32_t h);
    void updateSlotAmount() { updateSlotAmount(width, height); }
    // The stacks a grid of slotCount slots would have no room for, in slot order: those beyond
    // it that the empty slots before it cannot take.
    std::vector<std::shared_ptr<Item>> itemsWithoutRoom(std::size_t slotCount) const;
    // The grid's cells become s × s; icons keep slotSize.
    void updateSlotSize(std::int32_t s);
    void updateSlotSize();
    // Applies the panel's spacing and paddings to the grid; the two numbers are not used.
    void updatePadding(std::int32_t spacingBetweenX, std::int32_t spacingBetweenY);
    void updatePadding();
    // Sizes every icon and its frame to slotSize.
    void updateItemSize();
    // Sizes every item picture to s, then the icons.
    void updateIconSize(std::int32_t s);
    void updateIconSize() { updateIconSize(iconSize); }
    // Copies the look of the image onto the panel's background picture (child 0's child 0).
    void changeInventoryPanelDesign(const engine::Image& image);
    // Whether the panel is the equipment panel.
    bool characterSystem() const;
    InventoryKind kind() const;

    // ---- Item list and search (Inventory_contents.cpp) ----
    void updateItemList();
    void OnUpdateItemList() { updateItemList(); }
    // Sets every listed item's indexItemInList to its place in the list; run every frame.
    void updateItemIndex();
    // The items of the occupied slots in slot order, as a new list.
    std::vector<std::shared_ptr<Item>> getItemList() const;
    // What this panel saves: getItemList with unplacedSaved added to the last stack of the same
    // item (a copy, over the limit; placeSavedStack splits it again) or after the rest, so the
    // list stays within the slots it is read back into whenever it can.
    std::vector<std::shared_ptr<Item>> savedItems() const;
    // The icon showing this very item, or null.
    engine::Object* getItemGameObject(const Item& item) const;
    // The first icon whose item has this item's name (exact), or null.
    engine::Object* getItemGameObjectByName(const Item& item) const;
    // The 0-based slot of the icon showing this very item, or -1.
    std::int32_t getPositionOfItem(const Item& item) const;

    // ---- Removing and ordering (Inventory_contents.cpp) ----
    // Both remove the item from ItemsInInventory only.
    void deleteItem(const Item& item);
    void deleteItemFromInventory(const Item& item);
    // Removes the item from ItemsInInventory and destroys its icon.
    void deleteItemFromInventoryWithGameObject(const Item& item);
    // Destroys every icon and forgets unplacedSaved; ItemsInInventory is left as it is.
    void deleteAllItems();
    // Moves every icon to the front slots, keeping their order; the list is not rebuilt.
    void sortItems();

    // ---- Units held (Inventory_units.cpp) ----
    // The units of the named item over all the panel's stacks; a twin counts for its hotbar stack.
    std::int32_t unitsOf(std::string_view itemName) const;
    // Takes up to `amount` units of the named item, the first slots first; a twin and its hotbar
    // stack lose them together. Returns the units taken.
    std::int32_t takeUnits(std::string_view itemName, std::int32_t amount);

    // ---- Amount labels (Inventory_contents.cpp) ----
    void stackableSettings();
    // Only items that stack (maxStack above 1) are touched.
    void stackableSettings(bool stackable, engine::Vec3 position);

    // ---- Adding (Inventory_adding.cpp) ----
    // A new stack of `value` units (1 when it does not fit the item's maxStack) in the first
    // empty slot; on the main inventory it saves unless a restore or a storage box fill runs,
    // and it shows the resource's help once. Returns the icon, or null (no free slot, unknown
    // id).
    engine::Object* addItemToInventory(std::int32_t id, std::int32_t value);
    // A new stack with the database record's own amount; no save, no help.
    engine::Object* addItemToInventory(std::int32_t id);
    // A new stack without save or help.
    engine::Object* addItemToInventoryStorage(std::int32_t itemID, std::int32_t value);
    // The same, in the first empty slot other than ignoreSlot.
    engine::Object* addItemToInventory(std::int32_t ignoreSlot, std::int32_t itemID,
                                       std::int32_t itemValue);
    // Gives every listed item (the very object) an icon in an empty slot.
    void addAllItemsToInventory();
    // Tops up the first stack of the item that has room for the whole amount; the amount is
    // never split. False, with nothing changed, when no stack has room.
    bool checkIfItemAllreadyExist(std::int32_t itemID, std::int32_t itemValue);
    // The producers' add sequence: top up a stack with room and save, else show the controller's
    // inventory-full notice when the panel is full, else add a new stack. True when the units
    // were placed.
    bool addProducedItem(std::int32_t itemID, std::int32_t amount);

    // ---- Saves (Inventory_saves.cpp) ----
    // Store the JSON text of the save list under "DataInventory" / "DataStorage" and flush
    // (SaveLists, the one writer).
    void SaveInventoryData();
    void SaveStorageData();
    // Read "DataInventory" / "DataStorage" into LoadInventoryList / LoadStorageList. A text that
    // does not parse gives an empty list and stays stored until the next save replaces it.
    void ReturnInventoryData();
    void ReturnStorageData();
    // Starts the restore of the main inventory: clears the slots and runs FetchFromdata 0.5 s
    // later.
    void FetchDataBaseStroage();
    void FetchFromdata();
    // Places a saved stack, split into full stacks and a rest when it holds more than the item's
    // maxStack (an older save, an edited file). The units left without a slot are kept in
    // unplacedSaved, so the next save still holds them, and returned for reportUnplaced.
    std::int32_t placeSavedStack(std::int32_t itemID, std::int32_t value);
    // Logs and reports (the inventory-full notice) saved units that found no slot.
    void reportUnplaced(std::int32_t units);
    // Rebuilds the inventory save list from this panel (savedItems), checks the mission goals
    // with the slots' stacks and saves.
    void updateDataBaseStroage();
    // Rebuilds and saves the storage list while its panel is open, and the inventory list.
    void PlayerStorageUpdateList();

    // ---- Events and panels (Inventory_panels.cpp) ----
    void ConsumeItem(std::shared_ptr<Item> item);
    void EquiptItem(std::shared_ptr<Item> item);
    void UnEquipItem1(std::shared_ptr<Item> item);
    // ConsumeItem with the item pressed last (DragItem::temp).
    void ConsumeItemFunction();
    void openInventory();
    // Closes this panel with the canvas's tab bar and the main inventory's item action buttons.
    void closeInventory();
    // The player's close: the panel, and the first-run arrows that pointed into it until the
    // tutorial is over. Every close control takes this one step.
    void closeByPlayer();
    // Raises AllInventoriesClosed unless an active canvas child is one of the panel kinds.
    void checkIfAllInventoryClosed();
    void setAsMain();

    // ---- Help dialog (Inventory_help.cpp) ----
    // Shows the resource's help dialog on the gameplay controller once per saved game.
    void HandleHelpDlg(std::string_view itemhelp);

    // width × height; a negative number counts as 0.
    std::size_t capacity() const;

protected:
    void onCreate() override;
    void onFrame() override { updateItemIndex(); }

private:
    // The slots of the container in order (every child), or none without a container.
    std::vector<engine::Object*> slots() const;
    // A template instance under `parent`; the field is filled with the default path when empty.
    engine::Object* instantiate(std::string& templateField, std::string_view defaultPath,
                                engine::Object& parent);
    // The first icon, in slot order, whose item matches, or null.
    engine::Object* iconWhere(const std::function<bool(const Item&)>& match) const;
    // The first slot without an icon, other than skipSlot, or null.
    engine::Object* firstEmptySlot(std::optional<std::size_t> skipSlot) const;
    // A new icon in the slot showing this item, centred; null (logged) when the template fails.
    engine::Object* makeIcon(engine::Object& slot, std::shared_ptr<Item> item);
    // A fresh database copy of `id` in a new icon in the first empty slot other than skipSlot,
    // or null (logged when the id is unknown).
    engine::Object* placeFreshCopy(std::int32_t id, std::optional<std::size_t> skipSlot);
    // The amount a new stack of `value` units of this copy gets. `roomBelowLimit`: the copy's own
    // amount must be below its limit (not merely within it) for `value` to be taken.
    static std::int32_t newStackAmount(const Item& copy, std::int32_t value, bool roomBelowLimit);
    // The unsaved add forms after placing: index 999, icon sizes, labels, list rebuilt.
    engine::Object* finishUnsavedAdd(engine::Object* icon, std::int32_t value);
    // The mission goal of the saved stack's item, counted into applecount (Inventory_goals.cpp).
    void countTowardsGoal(const Item& item);
};
