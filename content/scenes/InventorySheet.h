#pragma once

#include "engine/core/Behaviour.h"

// The title strip above a panel's grid, the sheet's border beside the grid, and its strip below
// the grid when the panel has no row of its own there.
inline constexpr float kInventoryPanelHeader = 30;
inline constexpr float kInventorySheetMargin = 10;

// Keeps an inventory panel's rectangle, and so its sheet, fitted to the panel's slot grid: the
// header above the grid, `footer` below it, `margin` on either side and `side` more on the
// right for a column of the panel's own controls. The backpack rules change the grid while the
// game runs, so the fit is taken again every frame the panel is shown.
class InventorySheet : public engine::Behaviour {
public:
    float header = kInventoryPanelHeader;
    float footer = kInventorySheetMargin;
    float margin = kInventorySheetMargin;
    float side = 0;
    // A larger grid grows away from the tab bar (canvas_children::kTabBar) only, keeping clear of
    // it on either hand's side of the panel.
    bool keepsEdgeByTabs = false;

    // The slot container hangs from the panel's pivot, so the pivot goes where the middle of the
    // grid's top edge belongs: under the header, beside the margin.
    void fit();

protected:
    void onFrame() override { fit(); }

private:
    // The tab bar's middle across, from the anchor the panel hangs from.
    float tabsMiddle() const;

    float fittedGridWidth_ = 0;
};
