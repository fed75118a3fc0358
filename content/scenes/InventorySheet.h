#pragma once

#include "engine/core/Behaviour.h"

// The sheet's border beside the grid, and its strip below the grid when the panel has no row
// of its own there.
inline constexpr float kInventorySheetMargin = 10;

// Keeps an inventory panel's rectangle, and so its sheet, fitted to the panel's slot grid: the
// title strip above the grid and `footer` below it. The backpack rules change the grid while the
// game runs, so the fit is taken again every frame the panel is shown.
class InventorySheet : public engine::Behaviour {
public:
    // The height kept below the grid for the panel's own controls, or a plain margin.
    float footer = 0;

    // The slot container hangs from the panel's pivot, so the pivot goes where the grid's top
    // edge belongs: under the title strip, with the footer below the last row.
    void fit();

protected:
    void onFrame() override { fit(); }
};
