// The player's own panels: the hotbar (on a canvas of its own), then, after the tab bar, the
// equipment panel and the crafting grid; and the player's PlayerInventory naming them.
#include <array>

#include "content/InventoryTemplates.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/inventory/CraftResultSlot.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/LeftClick.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/RightClick.h"

namespace {

// 1 to 5 pick the kit's weapons, so the hotbar takes the keys after them.
constexpr std::array<engine::KeyCode, 4> kHotbarKeys = {
    engine::KeyCode::Alpha6, engine::KeyCode::Alpha7, engine::KeyCode::Alpha8,
    engine::KeyCode::Alpha9};

// The equipment slots in slot order, two columns of four.
constexpr std::array<ItemType, 8> kEquipmentSlots = {
    ItemType::Head, ItemType::Necklace, ItemType::Chest, ItemType::Hands,
    ItemType::Ring, ItemType::Trouser,  ItemType::Shoe,  ItemType::Backpack,
};

void placeAt(Inventory& panel, engine::Vec2 anchor) {
    panel.object().get<engine::RectTransform>()->setAnchors(anchor, anchor);
}

// The hotbar stays on screen through play, so it has a canvas of its own under the main one:
// the panels and dialogs that open over it (the crafting dialog among them) cover it.
Inventory& buildHotbar(engine::Object& mainCanvas) {
    engine::Object& canvas =
        engine::createCanvas(mainCanvas.scene(), "HotbarCanvas", kGamePlayScreenSize);
    canvas.get<engine::Canvas>()->setSortOrder(mainCanvas.get<engine::Canvas>()->sortOrder() - 1);
    Inventory& panel = buildInventoryPanel(canvas, {.name = "Hotbar",
                                                    .kind = InventoryKind::Hotbar,
                                                    .width = 4,
                                                    .height = 1,
                                                    .titleKey = "panel.hotbar"});
    placeAt(panel, {0.5f, 0.12f});
    auto& hotbar = *panel.object().get<Hotbar>();
    std::copy(kHotbarKeys.begin(), kHotbarKeys.end(), hotbar.keyCodesForSlots.begin());
    hotbar.slotsInTotal = static_cast<std::int32_t>(kHotbarKeys.size());
    return panel;
}

Inventory& buildEquipment(engine::Object& canvas) {
    Inventory& panel = buildInventoryPanel(canvas, {.name = "Panel - Equipment",
                                                    .tag = "EquipmentSystem",
                                                    .kind = InventoryKind::Equipment,
                                                    .width = 2,
                                                    .height = 4,
                                                    .titleKey = "panel.equipment"});
    placeAt(panel, {0.12f, 0.55f});
    auto& equipment = *panel.object().get<EquipmentSystem>();
    equipment.slotsInTotal = static_cast<std::int32_t>(kEquipmentSlots.size());
    std::copy(kEquipmentSlots.begin(), kEquipmentSlots.end(), equipment.itemTypeOfSlots.begin());
    return panel;
}

// Child 3 is the result slot; the arrows page through the possible results.
Inventory& buildCraftingGrid(engine::Object& canvas) {
    Inventory& panel = buildInventoryPanel(canvas, {.name = "Panel - Crafting",
                                                    .tag = "CraftSystem",
                                                    .kind = InventoryKind::Crafting,
                                                    .width = 3,
                                                    .height = 3,
                                                    .titleKey = "panel.crafting"});
    placeAt(panel, {0.75f, 0.4f});
    engine::Object& object = panel.object();
    engine::Object& result =
        ui_parts::picture(object, "ResultSlot", {{0.4f, -0.25f}, {0.6f, -0.05f}}, 0.5f).object();
    result.setTag("ResultSlot");
    result.add<CraftResultSlot>();
    ui_parts::picture(object, "LeftArrow", {{0.2f, -0.2f}, {0.35f, -0.1f}}, 0.7f)
        .object()
        .add<LeftClick>();
    ui_parts::picture(object, "RightArrow", {{0.65f, -0.2f}, {0.8f, -0.1f}}, 0.7f)
        .object()
        .add<RightClick>();
    return panel;
}

}  // namespace

void buildKitPanels(GamePlayParts& parts) {
    engine::Object& main = *parts.canvas.child(0);
    buildHotbar(parts.canvas);
    Inventory& equipment = buildEquipment(parts.canvas);
    Inventory& crafting = buildCraftingGrid(parts.canvas);
    engine::Object& player = *parts.island.player;
    auto* kit = player.get<PlayerInventory>();
    if (!kit)
        kit = &player.add<PlayerInventory>();
    kit->inventory = main;
    kit->characterSystem = equipment.object();
    kit->craftSystem = crafting.object();
}
