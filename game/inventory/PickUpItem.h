#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/Item.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/ItemIds.h"

class Inventory;

// The item a resource lying in the world yields, told by the world object's tag.
struct ResourceTagItem {
    std::string_view tag;
    std::int32_t itemID;
};
inline constexpr std::array<ResourceTagItem, 7> kResourceTagItems = {{
    {"Apple", items::kApple.id},
    {"Coconut", items::kCoconut.id},
    {"Fiber", items::kFiber.id},
    {"metal", items::kMetal.id},
    {"Stone", items::kStone.id},
    {"Wood", items::kWood.id},
    {"Screw", items::kScrew.id},
}};

// An item lying in the world. Within reach of the player it is taken into the main inventory at
// once in automatic mode ("PickItemMode" "Auto"), or on the pick-up button in manual mode.
class PickUpItem : public engine::Behaviour {
public:
    // Reach for taking the item and for showing the pick-up button.
    static constexpr float kReach = 2.5f;
    // Between kReach and this, the pick-up button is hidden again.
    static constexpr float kButtonHideDistance = 4.0f;
    // Reach of the direct pick-up.
    static constexpr float kDirectReach = 3.0f;

    std::shared_ptr<Item> item;
    engine::Ref<Inventory> _inventory;
    engine::Ref<engine::Object> _player;
    // Child 0 of the object tagged "PickupButton".
    engine::Ref<engine::Object> PickupButton;
    float distance = 0;
    std::shared_ptr<ItemDataBaseList> itemDatabase;

    // The direct pick-up, for a button: takes the item when within kDirectReach.
    void PickupItem();

protected:
    // Items sign in with the engine, so the label drawn over the nearest scans no scene.
    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void onFrame() override;

private:
    float distanceToPlayer() const;
    void showButton(bool shown);
    // Takes the item into the main inventory; false, with nothing changed, when it is full.
    bool takeIntoInventory();
    // Tells the heads-up display what reached the inventory.
    void tellGained();
    // The item has been taken: the object goes, the button hides, the request ends.
    void taken();
    void inventoryFull();
};
