// The tab bar (canvas child 3), shown while the inventory or the crafting dialog is open. The
// controller lights tabs 1 (crafting) and 3 (inventory) through their highlights (child 0).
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

// One column of four tabs, a thumb's height each, each its sign alone (the column is too narrow
// for a word beside it).
constexpr int kTabs = 4;
constexpr float kColumnHeight = kTabs * places::kControl + (kTabs - 1) * places::kGap;

Area tab(int index) {
    const float top =
        1 - static_cast<float>(index) * (places::kControl + places::kGap) / kColumnHeight;
    return {{0, top - places::kControl / kColumnHeight}, {1, top}};
}

}  // namespace

void buildTabBar(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& bar = ui_parts::area(parts.canvas, "Tabs", {});
    // An opaque sheet under the tabs, so what lies behind the column never shows between them.
    theme::dressSheet(bar.add<engine::Image>());
    places::boxFromTop(bar, {places::kTabsLeft, places::kBandTop - kColumnHeight},
                       {places::kTabsWidth, kColumnHeight});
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
