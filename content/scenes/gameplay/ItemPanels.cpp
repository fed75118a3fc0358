// The main inventory and the storage box panel, canvas children 0 and 1.
#include "content/InventoryTemplates.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/CloseInventory.h"
#include "game/inventory/DesignForInventory.h"
#include "game/inventory/DragInventory.h"

using ui_parts::Area;

namespace {

// The starting backpack: 12 slots, 4 by 3.
constexpr std::int32_t kMainWidth = 4, kMainHeight = 3;
constexpr std::int32_t kStorageWidth = 4, kStorageHeight = 4;
// The row under the main grid holding the item buttons, and the buttons' height in it.
constexpr float kActionRow = 40, kActionButtonHeight = 28;
// The portrait stands beside the main panel, clear of its sheet.
constexpr float kPortraitWidth = 120, kPortraitGap = 8;

// Places a panel by anchors: they hold its pivot, the top edge of its grid.
void placeAt(Inventory& panel, engine::Vec2 anchor) {
    panel.object().get<engine::RectTransform>()->setAnchors(anchor, anchor);
}

// Pins a child to a strip along its parent's top (or bottom) edge: `from` and `to` are fractions
// of the parent's width, the height is in pixels, `inset` moves the strip in from the edge.
void pinToEdge(engine::Object& child, bool top, float from, float to, float height, float inset) {
    auto& rect = *child.get<engine::RectTransform>();
    const float edge = top ? 1.0f : 0.0f;
    rect.setAnchors({from, edge}, {to, edge});
    rect.setPivot({0.5f, edge});
    rect.setSizeDelta({0, height});
    rect.setAnchoredPosition({0, top ? -inset : inset});
}

// The close control, the handle that drags the panel about and the panel's restyling, which
// every free-standing panel has (after the children the rules reach by index).
void addPanelControls(Inventory& panel) {
    engine::Object& object = panel.object();
    engine::Object& close =
        ui_parts::drawnPicture(object, "CloseButton", {}, kCloseCrossPicture, 0.6f).object();
    pinToEdge(close, true, 0.88f, 1, kInventoryPanelHeader, 0);
    close.add<CloseInventory>().inv = panel;
    // Faint, so the title under it reads: the whole title strip is the handle.
    engine::Image& handle = ui_parts::picture(object, "DragHandle", {}, 0.4f);
    handle.setColor({1, 1, 1, 0.08f});
    pinToEdge(handle.object(), true, 0, 0.86f, kInventoryPanelHeader, 0);
    handle.object().add<DragInventory>();
    object.add<DesignForInventory>();
}

}  // namespace

void buildItemPanels(GamePlayParts& parts) {
    GameController& game = parts.game;
    Inventory& main = buildInventoryPanel(parts.canvas, {.name = "Panel - Inventory(Clone)",
                                                         .tag = "MainInventory",
                                                         .width = kMainWidth,
                                                         .height = kMainHeight,
                                                         .titleKey = "panel.inventory",
                                                         .footer = kActionRow});
    // High enough that the largest backpack's grid and its buttons stay clear of the hotbar.
    placeAt(main, {0.45f, 0.62f});
    engine::Object& mainObject = main.object();
    // Children 3 and 4: the item action buttons under the grid, acting on the item pressed last.
    const float buttonInset = (kActionRow - kActionButtonHeight) / 2;
    engine::Button& use = ui_parts::button(
        mainObject, "UseButton", "inventory.use", {},
        handlerOf(game, [](GameController& c) { c.HandleConsumeItems("Consume"); }));
    pinToEdge(use.object(), false, 0.05f, 0.45f, kActionButtonHeight, buttonInset);
    engine::Button& remove = ui_parts::button(
        mainObject, "DeleteButton", "inventory.delete", {},
        handlerOf(game, [](GameController& c) { c.HandleConsumeItems("Delete"); }));
    pinToEdge(remove.object(), false, 0.55f, 0.95f, kActionButtonHeight, buttonInset);
    addPanelControls(main);
    engine::Image& portrait =
        gameplay_widgets::decoration(mainObject, "CharacterImage", {{0, 0}, {0, 1}}, 1.0f);
    auto& portraitRect = *portrait.object().get<engine::RectTransform>();
    portraitRect.setPivot({1, 0.5f});
    portraitRect.setSizeDelta({kPortraitWidth, 0});
    portraitRect.setAnchoredPosition({-kPortraitGap, 0});
    game.CharacterImage = portrait;

    Inventory& storage = buildInventoryPanel(parts.canvas, {.name = "Panel - Storage",
                                                            .tag = "Storage",
                                                            .width = kStorageWidth,
                                                            .height = kStorageHeight,
                                                            .titleKey = "panel.storage"});
    placeAt(storage, {0.72f, 0.93f});
    addPanelControls(storage);
}
