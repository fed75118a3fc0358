/*
 * Builds the small game world in which the interaction tests run and gives them short ways to
 * fill, read and operate it. The constructor registers item data, templates and a scene builder,
 * loads the scene, opens panels, lets start-up frames pass and then begins to record equip events.
 * Tests place stacks with `put`, act through `drag`, `press` or `pressKey`, and read slots back as
 * text. Panels, icons and the tooltip are found by child index, so the order in which objects are
 * created is part of the contract.
 */
#include "tests/game/interaction/InteractionScene.h"

#include "content/InventoryTemplates.h"
#include "engine/core/ClassValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/BlueprintDatabase.h"
#include "game/core/InputManager.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/CraftResultSlot.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/ItemOnObject.h"
#include "game/inventory/LeftClick.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/RightClick.h"
#include "game/inventory/ShowTooltip.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/SplitItem.h"
#include "game/inventory/StorageInventory.h"
#include "game/inventory/Tooltip.h"

namespace interaction_test {

namespace {

// Canvas children, by index; 3 is the tab bar the panels close with them.
constexpr std::size_t kMain = 0, kStorage = 1, kHotbar = 2, kEquipment = 4, kCrafting = 5;

// Derives description and model path from the name. The model path serves as a template name, and
// the constructor registers a template for each item under it.
std::shared_ptr<Item> item(std::string name, std::int32_t id, std::int32_t maxStack, ItemType type,
                           std::vector<ItemAttribute> attributes = {}) {
    auto made = std::make_shared<Item>(name, id, name + " description", nullptr, "Models/" + name,
                                       maxStack, type, makeItemAttributes(std::move(attributes)));
    made->rarity = 50;
    return made;
}

// The third argument is the largest stack. Apple, Stone and Wood have 10, which is what the drop
// tables count on when 7 and 5 end as 10 and 2; weapons and backpacks have 1.
std::shared_ptr<ItemDataBaseList> database() {
    auto list = std::make_shared<ItemDataBaseList>();
    list->itemList = {
        item("Nothing", 0, 1, ItemType::None),
        item("Sword", Sword, 1, ItemType::KitWeapon),
        item("Spear", Spear, 1, ItemType::KitWeapon),
        item("Pack24", Pack24, 1, ItemType::Backpack, {{"Slots", 24}}),
        item("Pack16", Pack16, 1, ItemType::Backpack, {{"Slots", 16}}),
        item("Pack7", Pack7, 1, ItemType::Backpack, {{"Slots", 7}}),
        item("Ammo", Ammo, 20, ItemType::KitAmmo),
        item("Pack3", Pack3, 1, ItemType::Backpack, {{"Slots", 3}}),
        item("Axe", Axe, 1, ItemType::Weapon),
        item("Plank", Plank, 10, ItemType::None),
        item("Pebble", Pebble, 10, ItemType::None),
        item("Apple", Apple, 10, ItemType::Consumable),
        item("Stone", Stone, 10, ItemType::None),
        item("Wood", Wood, 10, ItemType::None),
        item("Last", 99, 1, ItemType::None),
    };
    return list;
}

// The ids and the amounts pair up by position, {Wood, Stone} with {2, 1}. The results are looked
// up in the given list, so Axe, Plank and Pebble must be part of it.
std::shared_ptr<BlueprintDatabase> blueprints(const ItemDataBaseList& items) {
    auto made = std::make_shared<BlueprintDatabase>();
    made->blueprints = {
        Blueprint({Wood, Stone}, 1, {2, 1}, items.getItemByID(Axe)),
        Blueprint({Wood}, 2, {1}, items.getItemByID(Plank)),
        Blueprint({Stone}, 3, {1}, items.getItemByID(Pebble)),
    };
    return made;
}

// The icon every panel makes: picture (tagged "ItemIcon"), amount label and frame, with the
// item interaction's behaviours.
engine::Object& fullIcon(engine::Scene&, engine::Object* parent) {
    // The order of the children matters: picture 0, amount 1, frame 2. The tests release a drag on
    // child(2) and expect to hit the frame.
    engine::Object& icon = engine::createRectChild(*parent, "Item");
    engine::Object& picture = engine::createRectChild(icon, "Icon");
    picture.setTag("ItemIcon");
    picture.add<engine::Image>();
    engine::createRectChild(icon, "Amount").add<engine::Text>();
    engine::createRectChild(icon, "Frame").add<engine::Image>();
    // drag() needs the DragItem added here, and press() calls those of these behaviours that
    // handle a pointer press.
    icon.add<ItemOnObject>();
    icon.add<ConsumeItem>();
    icon.add<DragItem>();
    icon.add<SplitItem>();
    icon.add<ShowTooltip>();
    return icon;
}

engine::Object& textChild(engine::Object& parent, std::string name) {
    engine::Object& made = engine::createRectChild(parent, std::move(name));
    made.add<engine::Text>();
    return made;
}

}  // namespace

// The order is fixed: resources and templates first, then the scene builder, then loading, and
// after that whatever needs the panels. The builder sets `canvas`, `player` and the other members,
// so panel() cannot be used before the scene is loaded.
InteractionScene::InteractionScene() {
    // Class-level values are shared by all scenes in the test program, so what an earlier test set
    // is cleared before anything is built.
    engine::resetClassValues();
    auto& resources = engine.resources();
    // One list serves the database resource, the blueprints and the model templates; the lambdas
    // share ownership of it, so it outlives this constructor.
    auto items = database();
    resources.addData<ItemDataBaseList>("ItemDatabase", [items] { return items; });
    // Both storage lists start empty, so the stacks a test sees are the ones it put there.
    resources.addData<ItemDataBaseList>("InventoryStorage",
                                        [] { return std::make_shared<ItemDataBaseList>(); });
    resources.addData<ItemDataBaseList>("PlayerStorage",
                                        [] { return std::make_shared<ItemDataBaseList>(); });
    resources.addData<BlueprintDatabase>("BlueprintDatabase",
                                         [items] { return blueprints(*items); });
    resources.addData<InputManager>("InputManager", [] {
        auto keys = std::make_shared<InputManager>();
        keys->SplitItem = "LeftShift";
        keys->InventoryKeyCode = "I";
        keys->CharacterSystemKeyCode = "C";
        keys->CraftSystemKeyCode = "B";
        return keys;
    });
    registerInventoryTemplates(resources);
    resources.addTemplate("Prefabs/Item", fullIcon);
    // The name is captured by value because the template runs long after this loop. A model is
    // created under the given parent, or at the top of the scene when there is none.
    for (const auto& entry : items->itemList) {
        resources.addTemplate(entry->itemModel,
                              [name = entry->itemName](engine::Scene& scene,
                                                       engine::Object* parent) -> engine::Object& {
                                  return parent ? parent->createChild(name + " model")
                                                : scene.createObject(name + " model");
                              });
    }
    // This registers the builder; the objects exist once loadScene has run it. It captures `this`
    // and fills in the members the helpers use.
    engine.registerScene("GamePlay", [this](engine::Scene& scene) {
        engine::Object& root = engine::createCanvas(scene, "Canvas", {1280, 720});
        root.setTag("Canvas");
        canvas = &root;
        buildInventoryPanel(
            root,
            {.name = "Panel - Inventory(Clone)", .tag = "MainInventory", .width = 4, .height = 3});
        // Use and Delete become children 3 and 4 of the main panel, behind the three the panel
        // builder makes; the button checks rely on these positions.
        engine::createRectChild(*root.child(kMain), "Use");
        engine::createRectChild(*root.child(kMain), "Delete");
        buildInventoryPanel(root, {.name = "Panel - Storage", .tag = "Panel"});
        buildInventoryPanel(root, {.name = "Hotbar", .kind = InventoryKind::Hotbar});
        // Takes canvas index 3. Without it Equipment and Crafting would move down by one and no
        // longer match kEquipment and kCrafting.
        engine::createRectChild(root, "Tabs");
        Inventory& equipment = buildInventoryPanel(
            root,
            {.name = "Equipment", .tag = "EquipmentSystem", .kind = InventoryKind::Equipment});
        auto& slotsOf = *equipment.object().get<EquipmentSystem>();
        slotsOf.slotsInTotal = 8;
        // Fill first, then set the two exceptions; the other way round would wipe them out. No
        // item in the database is of type Head, which leaves slots 0 and 1 as the ones with
        // fitting items.
        std::fill(slotsOf.itemTypeOfSlots.begin(), slotsOf.itemTypeOfSlots.end(), ItemType::Head);
        slotsOf.itemTypeOfSlots[0] = ItemType::KitWeapon;
        slotsOf.itemTypeOfSlots[1] = ItemType::Backpack;
        Inventory& crafting = buildInventoryPanel(
            root, {.name = "Crafting", .tag = "CraftSystem", .kind = InventoryKind::Crafting});
        // Child 3 of the crafting panel, where the drop tables look for it.
        engine::Object& result = engine::createRectChild(crafting.object(), "ResultSlot");
        result.setTag("ResultSlot");
        result.add<CraftResultSlot>();
        engine::createRectChild(crafting.object(), "Left").add<LeftClick>();
        engine::createRectChild(crafting.object(), "Right").add<RightClick>();
        // Canvas index 6. The drop tests check that it has no children left after a release.
        engine::createRectChild(root, "DraggingItem").setTag("DraggingItem");
        engine::Object& tip = engine::createRectChild(root, "Tooltip");
        tip.setTag("Tooltip");
        engine::createRectChild(tip, "Background");
        engine::createRectChild(tip, "Picture").add<engine::Image>();
        textChild(tip, "Name");
        textChild(tip, "Description");
        // The tooltip opens beside the hovered icon; it must not catch a drop.
        tip.add<engine::PointerHitGroup>().setBlocksPointerHits(false);
        // The indices follow the creation order above: background 0, picture 1, name 2 and
        // description 3.
        auto& tipView = tip.add<Tooltip>();
        tipView.tooltipHeight = 40;
        tipView.tooltipImageIcon = tip.child(1);
        tipView.tooltipTextName = tip.child(2);
        tipView.tooltipTextDesc = tip.child(3);
        tooltip = &tip;
        engine::Object& buttonHolder = engine::createRectChild(root, "PickupButtonHolder");
        buttonHolder.setTag("PickupButton");
        engine::Object& button = engine::createRectChild(buttonHolder, "Button");
        button.setActive(false);
        pickupButton = &button;

        engine::Object& hero = scene.createObject("Player");
        hero.setTag("Player");
        auto& kit = hero.add<PlayerInventory>();
        // The panels must already be on the canvas here, since they are fetched by index.
        kit.inventory = root.child(kMain);
        kit.characterSystem = root.child(kEquipment);
        kit.craftSystem = root.child(kCrafting);
        playerInventory = &kit;
        player = &hero;

        eventSystem = &scene.createObject("EventSystem").add<engine::EventSystem>();
    });
    engine.loadScene("GamePlay");
    // The hotbar is not in this list; the other four panels are opened explicitly.
    for (Panel which : {Panel::Main, Panel::Storage, Panel::Equipment, Panel::Crafting})
        panel(which).openInventory();
    // Past the main inventory's restore, so it cannot refill the slots behind a test's back.
    frame(40);
    // Makes a handler that appends lines such as "equip Sword". Subscribing after the start-up
    // frames keeps events raised while the scene opens out of the recorded list.
    auto record = [this](const char* what) {
        return [this, what](std::shared_ptr<Item> it) {
            events.push_back(std::string(what) + " " + it->itemName);
        };
    };
    Inventory::ItemEquip.subscribe(record("equip"));
    Inventory::UnEquipItem.subscribe(record("unequip"));
}

// The equip and unequip handlers hold a pointer to this scene, so the class-level values are reset
// before it goes away.
InteractionScene::~InteractionScene() {
    engine::resetClassValues();
}

// Advances in fixed steps of a sixtieth of a second, independent of real time; the 40 frames of
// the constructor are two thirds of a second.
void InteractionScene::frame(int count) {
    for (int i = 0; i < count; ++i)
        engine.frame(1.0 / 60.0);
}

// The table is indexed by the enum's value, so its entries must follow the order in which Panel
// declares them. It also skips canvas index 3, the tab bar.
Inventory& InteractionScene::panel(Panel which) const {
    static constexpr std::size_t kIndex[] = {kMain, kStorage, kHotbar, kEquipment, kCrafting};
    return *canvas->child(kIndex[static_cast<std::size_t>(which)])->get<Inventory>();
}

engine::Object& InteractionScene::slot(Panel which, std::size_t index) const {
    return *panel(which).object().child(1)->child(index);
}

// Null when the slot is empty, so a caller that goes on to the icon's children needs a filled
// slot.
engine::Object* InteractionScene::iconAt(Panel which, std::size_t index) const {
    return slot_icons::iconIn(slot(which, index));
}

// Goes through the panel's own way of adding an item, which picks a slot itself, and then moves
// the icon to the wanted one. The panel therefore needs room for one more item even when the
// wanted slot is free.
engine::Object& InteractionScene::put(Panel which, std::size_t index, std::int32_t id,
                                      std::int32_t amount) {
    Inventory& inventory = panel(which);
    engine::Object& icon = *inventory.addItemToInventoryStorage(id, amount);
    // Sets the amount directly, so the stack has exactly the requested size.
    slot_icons::itemOf(&icon)->itemValue = amount;
    item_icons::moveInto(icon, slot(which, index));
    // Refreshed last, so that the panel's item list reflects the icon's final slot and amount.
    inventory.updateItemList();
    return icon;
}

std::string InteractionScene::show(Panel which, std::size_t index) const {
    auto shown = slot_icons::itemIn(slot(which, index));
    return shown ? shown->itemName + ":" + std::to_string(shown->itemValue) : "-";
}

// Empty slots leave no trace: stacks in slots 0 and 5 read "Apple:3 Wood:3", and a panel without
// stacks gives an empty string.
std::string InteractionScene::showAll(Panel which) const {
    std::string all;
    const engine::Object& container = *panel(which).object().child(1);
    for (std::size_t i = 0; i < container.childCount(); ++i) {
        if (auto shown = slot_icons::itemIn(*container.child(i)))
            all +=
                (all.empty() ? "" : " ") + shown->itemName + ":" + std::to_string(shown->itemValue);
    }
    return all;
}

// Plays a whole drag in one call: press, a move of 10 units on each axis, release over `target`.
// It calls the icon's DragItem directly, so the icon must have one, and it runs no frame; the
// tests do that afterwards.
void InteractionScene::drag(engine::Object& icon, engine::Object* target) {
    engine::PointerEvent event;
    event.pressPosition = event.position = {640, 360};
    auto& dragged = *icon.get<DragItem>();
    dragged.onPointerDown(event);
    event.position = {650, 370};
    dragged.onDrag(event);
    // Set just before the release, because the target matters for the drop and not for the press
    // or the move.
    event.objectUnderPointer = target;
    dragged.onEndDrag(event);
}

// Sends the press to each behaviour on the icon that handles one, unlike drag(), which addresses
// DragItem alone. No release follows.
void InteractionScene::press(engine::Object& icon, engine::PointerButton button) {
    engine::PointerEvent event;
    event.button = button;
    for (const auto& component : icon.components()) {
        if (auto* handler = dynamic_cast<engine::PointerDownHandler*>(component.get()))
            handler->onPointerDown(event);
    }
}

// The frame between down and up lets the game see the key held; the second frame lets it see the
// key released before the test goes on.
void InteractionScene::pressKey(engine::KeyCode key) {
    eventSystem->input().keyDown(key);
    frame();
    eventSystem->input().keyUp(key);
    frame();
}

}  // namespace interaction_test
