// The tab bar (canvas child 3), shown while the inventory or the crafting dialog is open. The
// controller lights tabs 1 (crafting) and 3 (inventory) through their highlights (child 0).
#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/Inventory.h"

using ui_parts::Area;

namespace {

Area tab(int index) {
    const float left = 0.02f + 0.245f * static_cast<float>(index);
    return {{left, 0}, {left + 0.225f, 1}};
}

}  // namespace

void buildTabBar(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& bar = ui_parts::area(parts.canvas, "Tabs", {{0.33f, 0.91f}, {0.81f, 0.99f}});
    using gameplay_widgets::highlightedButton;
    highlightedButton(bar, "TaskTab", "control.tasks", tab(0),
                      handlerOf(game, [](GameController& c) { c.TaskDialougFun("Open"); }));
    highlightedButton(bar, "CraftTab", "tab.crafting", tab(1),
                      handlerOf(game, [](GameController& c) { c.CraftPanelActive(); }));
    highlightedButton(bar, "CloseTab", "common.close", tab(2),
                      handlerOf(game, [](GameController& c) {
                          if (c._inventory)
                              c._inventory->closeInventory();
                          c.CraftPanelDisable();
                      }));
    highlightedButton(bar, "InventoryTab", "tab.inventory", tab(3),
                      handlerOf(game, [](GameController& c) { c.ActiveInventoryDlg(); }));
    bar.setActive(false);
}
