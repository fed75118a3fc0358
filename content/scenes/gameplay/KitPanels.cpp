// The player's own panels: the hotbar (on a canvas of its own), then, after the tab bar, the
// equipment panel and the crafting grid; and the player's PlayerInventory naming them.
#include <array>

#include "content/InventoryTemplates.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/EquipmentBesideInventory.h"
#include "content/scenes/gameplay/EquipmentSlotHints.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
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

// The equipment slots in slot order, two rows of four: the upper body above, the lower body and
// what is carried below; two columns of four beside the largest backpack's wide grid.
constexpr std::int32_t kEquipmentColumns = 4, kEquipmentRows = 2, kEquipmentNarrowColumns = 2;
constexpr std::array<ItemType, 8> kEquipmentSlots = {
    ItemType::Head, ItemType::Necklace, ItemType::Chest, ItemType::Hands,
    ItemType::Ring, ItemType::Trouser,  ItemType::Shoe,  ItemType::Backpack,
};

namespace places = panel_places;

// The hotbar hugs its slots: no title, a thin rim.
constexpr float kHotbarRim = 6;
// The equipment panel stands in the left column under the vitals, where the task card was (it
// steps aside with the minimap while the panel is open), and ends above the movement stick.
constexpr float kEquipmentTop = -86;
constexpr float kEquipmentFoot = 4;
// An empty slot's picture: faint and dark, so it reads as a place, not an item.
constexpr engine::Color kSlotHintTint{0.42f, 0.32f, 0.22f, 0.38f};
// The portrait's frame and its badge, in its lower right corner.
constexpr float kPortraitRim = 2;
constexpr float kPortraitBadge = 24;
constexpr float kPortraitBadgeIn = 1;
constexpr const char* kPortraitBadgeSign = "Icons/LeatherVest";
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

std::shared_ptr<const engine::Sprite> firstIconOf(const ItemDataBaseList& items, ItemType type) {
    for (const auto& item : items.itemList)
        if (item && item->itemType == type)
            return item->itemIcon;
    return nullptr;
}

// A faint picture over each slot of what it takes: the icon of the first item of that type.
void addSlotHints(Inventory& panel) {
    engine::Object& hints = engine::createRectChild(panel.object(), "SlotHints");
    hints.add<engine::GridLayout>();
    const auto* slotTypes = panel.object().get<EquipmentSystem>();
    const ItemDataBaseList* items = panel.itemDatabase.get();
    for (std::size_t i = 0; i < kEquipmentSlots.size(); ++i) {
        engine::Image& hint = engine::createRectChild(hints, "Hint").add<engine::Image>();
        hint.setRaycastTarget(false);
        hint.setColor(kSlotHintTint);
        if (items)
            hint.setSprite(firstIconOf(*items, slotTypes->itemTypeOfSlots[i]));
    }
    auto& follow = hints.add<EquipmentSlotHints>();
    follow.slots = *panel.object().child(1);
}

Inventory& buildEquipment(engine::Object& canvas) {
    InventoryPanelSetup setup =
        places::bandPanel("Panel - Equipment", "EquipmentSystem", InventoryKind::Equipment,
                          kEquipmentColumns, kEquipmentRows, "panel.equipment");
    setup.footer = kEquipmentFoot;
    Inventory& panel = buildInventoryPanel(canvas, setup);
    places::placeFromTop(panel.object(), {places::kLeftGrid, kEquipmentTop - places::kHeader});
    auto& equipment = *panel.object().get<EquipmentSystem>();
    equipment.slotsInTotal = static_cast<std::int32_t>(kEquipmentSlots.size());
    std::copy(kEquipmentSlots.begin(), kEquipmentSlots.end(), equipment.itemTypeOfSlots.begin());
    addPanelControls(panel, places::kSheetMargin);
    addSlotHints(panel);
    return panel;
}

// The portrait in the inventory's header opens and closes the equipment panel: framed as a
// control, a sand badge with a garment at its corner, lit while the panel is open.
void makePortraitOpenEquipment(Inventory& main, Inventory& equipment) {
    engine::Object* portrait = main.object().find("CharacterImage");
    if (!portrait)
        return;
    auto& beside = equipment.object().add<EquipmentBesideInventory>();
    beside.main = main;
    beside.wideColumns = kEquipmentColumns;
    beside.narrowColumns = kEquipmentNarrowColumns;
    if (auto* picture = portrait->get<engine::Image>())
        picture->setRaycastTarget(true);
    portrait->add<engine::Button>().onClick().subscribe(
        handlerOf(beside, [](EquipmentBesideInventory& b) { b.toggle(); }));
    gameplay_widgets::rim(*portrait, theme::kWood, kPortraitRim);
    engine::Image& badge = gameplay_widgets::decoration(*portrait, "Badge", {}, 1.0f);
    theme::dressFace(badge, theme::Face::Card);
    places::pinToCorner(badge.object(), {1, 0}, {kPortraitBadge, kPortraitBadge},
                        {kPortraitBadgeIn, kPortraitBadgeIn});
    gameplay_widgets::drawnDecoration(badge.object(), "Picture", {{0.1f, 0.1f}, {0.9f, 0.9f}},
                                      kPortraitBadgeSign);
    engine::Object& lit = gameplay_widgets::highlight(*portrait, false, false).object();
    // The portrait stands at the sheet's top edge: its ring keeps its top there too, and rings
    // the other three sides.
    auto& ring = *lit.get<engine::RectTransform>();
    const engine::Vec2 out = ring.sizeDelta();
    ring.setSizeDelta({out.x, out.y / 2});
    ring.setAnchoredPosition({0, -out.y / 4});
    beside.lit = lit;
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
    if (auto* inventory = main.get<Inventory>())
        makePortraitOpenEquipment(*inventory, equipment);
    Inventory& crafting = buildCraftingGrid(parts.canvas);
    engine::Object& player = *parts.island.player;
    auto* kit = player.get<PlayerInventory>();
    if (!kit)
        kit = &player.add<PlayerInventory>();
    kit->inventory = main;
    kit->characterSystem = equipment.object();
    kit->craftSystem = crafting.object();
}
