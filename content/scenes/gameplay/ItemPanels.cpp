// The main inventory and the storage box panel, canvas children 0 and 1.
#include "content/InventoryTemplates.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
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

// Places a panel by anchors, keeping the size the template gave it.
void placeAt(Inventory& panel, engine::Vec2 anchor) {
    panel.object().get<engine::RectTransform>()->setAnchors(anchor, anchor);
}

// The close control, the handle that drags the panel about and the panel's restyling, which
// every free-standing panel has (after the children the rules reach by index).
void addPanelControls(Inventory& panel) {
    engine::Object& object = panel.object();
    engine::Object& close =
        ui_parts::picture(object, "CloseButton", {{0.88f, 0.92f}, {1, 1}}, 0.6f).object();
    close.add<CloseInventory>().inv = panel;
    ui_parts::picture(object, "DragHandle", {{0, 0.92f}, {0.86f, 1}}, 0.4f)
        .object()
        .add<DragInventory>();
    object.add<DesignForInventory>();
}

}  // namespace

void buildItemPanels(GamePlayParts& parts) {
    GameController& game = parts.game;
    Inventory& main = buildInventoryPanel(parts.canvas, {.name = "Panel - Inventory(Clone)",
                                                         .tag = "MainInventory",
                                                         .width = kMainWidth,
                                                         .height = kMainHeight});
    placeAt(main, {0.35f, 0.55f});
    engine::Object& mainObject = main.object();
    // Children 3 and 4: the item action buttons, acting on the item pressed last.
    ui_parts::button(mainObject, "UseButton", "inventory.use", {{0.05f, 0.02f}, {0.45f, 0.1f}},
                     handlerOf(game, [](GameController& c) { c.HandleConsumeItems("Consume"); }));
    ui_parts::button(mainObject, "DeleteButton", "inventory.delete",
                     {{0.55f, 0.02f}, {0.95f, 0.1f}},
                     handlerOf(game, [](GameController& c) { c.HandleConsumeItems("Delete"); }));
    addPanelControls(main);
    game.CharacterImage = gameplay_widgets::decoration(mainObject, "CharacterImage",
                                                       {{-0.45f, 0.3f}, {-0.05f, 1}}, 1.0f);

    Inventory& storage = buildInventoryPanel(parts.canvas, {.name = "Panel - Storage",
                                                            .tag = "Storage",
                                                            .width = kStorageWidth,
                                                            .height = kStorageHeight});
    placeAt(storage, {0.75f, 0.55f});
    addPanelControls(storage);
}
