// The tab bar (`canvas_children::kTabBar`), shown while the inventory or the crafting dialog is
// open. The controller lights tabs 1 (crafting) and 3 (inventory) through their highlights
// (child 0).
#include "content/InventoryTemplates.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/PanelPlaces.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/Inventory.h"

using ui_parts::Area;

namespace places = panel_places;

namespace {

// Two rows of two tabs, each its sign alone, hanging from the band's top: short enough that on the
// phone the tool buttons under them stay clear, however many tools are held.
constexpr float kTabWidth = (places::kTabsWidth - places::kGap) / 2;
constexpr float kGridHeight = 2 * places::kControl + places::kGap;

// Where each tab stands, by its child index: the two panels' tabs on top, the task list and the
// close tab under them.
struct TabCell {
    int column, row;  // row 0 at the top
};
constexpr TabCell kCells[] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};

Area tab(int index) {
    const TabCell cell = kCells[index];
    const float left = static_cast<float>(cell.column) * (kTabWidth + places::kGap);
    const float top =
        kGridHeight - static_cast<float>(cell.row) * (places::kControl + places::kGap);
    return {{left / places::kTabsWidth, (top - places::kControl) / kGridHeight},
            {(left + kTabWidth) / places::kTabsWidth, top / kGridHeight}};
}

}  // namespace

void buildTabBar(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& bar = ui_parts::area(parts.canvas, "Tabs", {});
    // An opaque sheet under the tabs, so what lies behind them never shows between them.
    theme::dressSheet(bar.add<engine::Image>());
    places::boxFromTop(bar, {places::kTabsLeft, places::kBandTop - kGridHeight},
                       {places::kTabsWidth, kGridHeight});
    using gameplay_widgets::highlightedButton;
    highlightedButton(bar, "TaskTab", "", tab(0),
                      handlerOf(game, [](GameController& c) { c.TaskDialougFun("Open"); }), false,
                      "Scroll");
    highlightedButton(bar, "CraftTab", "", tab(1),
                      handlerOf(game, [](GameController& c) { c.CraftPanelActive(); }), false,
                      "Hammer");
    highlightedButton(bar, "CloseTab", "", tab(2),
                      handlerOf(game,
                                [](GameController& c) {
                                    if (c._inventory)
                                        c._inventory->closeByPlayer();
                                    c.CraftPanelDisable();
                                }),
                      false, "Close");
    highlightedButton(bar, "InventoryTab", "", tab(3),
                      handlerOf(game, [](GameController& c) { c.ActiveInventoryDlg(); }), false,
                      "Bag");
    bar.setActive(false);
}
