// The player's own panels: the hotbar (on a canvas of its own), then, after the tab bar, the
// equipment panel and the crafting grid; and the player's PlayerInventory naming them.
#include <array>

#include "content/InventoryTemplates.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/PanelPlaces.h"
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

namespace places = panel_places;

// The hotbar hugs its slots: no title, a thin rim.
constexpr float kHotbarRim = 6;
// The equipment panel's two columns stand apart, as the two sides of the body.
constexpr std::int32_t kEquipmentColumnGap = 24;
// The crafting panel's row under its grid: the result slot between the two arrows.
constexpr float kResultSlot = 50;
constexpr float kResultRow = 4 + kResultSlot + places::kSheetMargin;

// The left column's panels put their sheet's left edge where the storage panel's is.
float leftColumnGrid(float gridWidth) {
    return places::kLeftGrid - places::gridWidth(4, places::kGrid.spacingX) / 2 + gridWidth / 2;
}

// The hotbar stays on screen through play, so it has a canvas of its own under the main one:
// the panels and dialogs that open over it (the crafting dialog among them) cover it.
Inventory& buildHotbar(engine::Object& mainCanvas) {
    engine::Object& canvas =
        engine::createCanvas(mainCanvas.scene(), "HotbarCanvas", kGamePlayScreenSize);
    canvas.get<engine::Canvas>()->setSortOrder(mainCanvas.get<engine::Canvas>()->sortOrder() - 1);
    InventoryGridSetup grid = places::kGrid;
    grid.spacingX = grid.spacingY = static_cast<std::int32_t>(kHotbarRim);
    Inventory& panel = buildInventoryPanel(canvas, {.name = "Hotbar",
                                                    .kind = InventoryKind::Hotbar,
                                                    .width = 4,
                                                    .height = 1,
                                                    .footer = kHotbarRim,
                                                    .grid = grid,
                                                    .header = kHotbarRim,
                                                    .margin = kHotbarRim});
    auto& rect = *panel.object().get<engine::RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setAnchoredPosition({0, places::kHotbarGridTop});
    auto& hotbar = *panel.object().get<Hotbar>();
    std::copy(kHotbarKeys.begin(), kHotbarKeys.end(), hotbar.keyCodesForSlots.begin());
    hotbar.slotsInTotal = static_cast<std::int32_t>(kHotbarKeys.size());
    return panel;
}

Inventory& buildEquipment(engine::Object& canvas) {
    InventoryPanelSetup setup = places::bandPanel(
        "Panel - Equipment", "EquipmentSystem", InventoryKind::Equipment, 2, 4, "panel.equipment");
    setup.grid.spacingX = kEquipmentColumnGap;
    Inventory& panel = buildInventoryPanel(canvas, setup);
    const float gridWidth = places::gridWidth(2, kEquipmentColumnGap);
    places::placeFromTop(panel.object(), {leftColumnGrid(gridWidth), places::kGridTop});
    auto& equipment = *panel.object().get<EquipmentSystem>();
    equipment.slotsInTotal = static_cast<std::int32_t>(kEquipmentSlots.size());
    std::copy(kEquipmentSlots.begin(), kEquipmentSlots.end(), equipment.itemTypeOfSlots.begin());
    return panel;
}

// Child 3 is the result slot; the arrows page through the possible results.
Inventory& buildCraftingGrid(engine::Object& canvas) {
    InventoryPanelSetup setup = places::bandPanel("Panel - Crafting", "CraftSystem",
                                                  InventoryKind::Crafting, 3, 3, "panel.crafting");
    setup.footer = kResultRow;
    Inventory& panel = buildInventoryPanel(canvas, setup);
    const float gridWidth = places::gridWidth(3, places::kGrid.spacingX);
    places::placeFromTop(panel.object(), {leftColumnGrid(gridWidth), places::kGridTop});
    engine::Object& object = panel.object();
    // The row's pieces stand on a line above the sheet's bottom margin, centred on the grid.
    const auto inRow = [](engine::Object& piece, float side, float across) {
        places::pinToCorner(piece, {0.5f, 0}, {side, side},
                            {-across, places::kSheetMargin + (kResultSlot - side) / 2});
    };
    engine::Image& resultFace = ui_parts::picture(object, "ResultSlot", {}, 0.5f);
    theme::dressSliced(resultFace, theme::kSlotFace);
    engine::Object& result = resultFace.object();
    inRow(result, kResultSlot, 0);
    result.setTag("ResultSlot");
    result.add<CraftResultSlot>();
    const float arrowAcross = kResultSlot / 2 + places::kGap + places::kControl / 2;
    // The arrows are the same sign, one turned about.
    const auto arrow = [&object](const char* name, float turn) -> engine::Object& {
        engine::Image& face = ui_parts::picture(object, name, {}, 0.7f);
        theme::dressFace(face, theme::Face::Round);
        engine::Image& sign = gameplay_widgets::drawnDecoration(
            face.object(), "Picture", {{0.2f, 0.2f}, {0.8f, 0.8f}}, theme::sign("Continue"));
        sign.setRotation(turn);
        return face.object();
    };
    engine::Object& left = arrow("LeftArrow", 3.14159265f);
    inRow(left, places::kControl, -arrowAcross);
    left.add<LeftClick>();
    engine::Object& right = arrow("RightArrow", 0);
    inRow(right, places::kControl, arrowAcross);
    right.add<RightClick>();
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
