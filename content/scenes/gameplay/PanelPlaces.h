#pragma once

#include <cstdint>
#include <string>

#include "content/InventoryTemplates.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

// Where the item panels, the tab bar and the crafting dialog stand, in canvas units from the
// middle of the canvas's top edge (x to the right, y up). The canvas is 844 units wide on every
// screen and 390 tall on the phone, where the heads-up display keeps a strip along the top and the
// bottom corners (the stick on the left, the fire control on the right) and the hotbar sits at the
// bottom centre. The panels fill the band between, clear of all of them: the storage box (or
// the equipment and crafting panels) on the left, the main inventory beside it, the tabs on the
// right. The band hangs from under the strip, so taller screens leave the room below the panels.
namespace panel_places {

// Slots a thumb can drop on, close enough that a 4x4 grid fits the band.
inline constexpr InventoryGridSetup kGrid{
    .slotSize = 50, .spacingX = 4, .spacingY = 4, .padding = 0};
inline constexpr float kSheetMargin = 8;
// The width of a grid of `columns` of these slots, `spacing` apart.
constexpr float gridWidth(int columns, std::int32_t spacing) {
    return static_cast<float>(columns * kGrid.slotSize + (columns - 1) * spacing);
}
// A free-standing panel's header holds its title, drag handle and close control.
inline constexpr float kControl = 44;
inline constexpr float kHeader = kControl;
// Below a grid, a little less than beside it, so the tallest grids clear the hotbar.
inline constexpr float kSheetFoot = 6;
inline constexpr float kGap = 6;
// The band's top edge, under the heads-up display's strip, and the grids' top edge under it.
inline constexpr float kBandTop = -56;
inline constexpr float kGridTop = kBandTop - kHeader;
// The band's left edge, 44 units in from the canvas's side where phones put their notch, and
// the left column's width: a sheet round a 4-wide grid.
inline constexpr float kBandLeft = -378;
inline constexpr float kLeftSheet = gridWidth(4, kGrid.spacingX) + 2 * kSheetMargin;
// The main inventory's column of item buttons right of its grid.
inline constexpr float kActionColumn = 116;
// The middles of the grids, across: the left column's 4-wide one and the main inventory's.
inline constexpr float kLeftGrid = kBandLeft + kLeftSheet / 2;
inline constexpr float kMainGrid = kLeftGrid + kLeftSheet + kSheetMargin;
// The tabs' column, right of the main inventory: its left edge and width.
inline constexpr float kTabsLeft =
    kMainGrid + kLeftSheet / 2 + kSheetMargin + kActionColumn + kSheetMargin;
// Two tabs side by side, each wider than a thumb.
inline constexpr float kTabsWidth = 106;
// What the tutorial's arrows point at: the main inventory's first slot (its grid starts 4 slots
// wide) and its use button, at the top of the item buttons' column; their left edges, and the
// middle height of the first row.
inline constexpr float kMainGridLeft = kMainGrid - gridWidth(4, kGrid.spacingX) / 2;
inline constexpr float kUseButtonLeft = kTabsLeft - 2 * kSheetMargin - kActionColumn;
inline constexpr float kFirstRowMiddle = kGridTop - static_cast<float>(kGrid.slotSize) / 2;
// The hotbar's grid: its top edge above the canvas's bottom.
inline constexpr float kHotbarGridTop = 64;

// A panel of the band: the slots above, its title in the header, the sheet's margins.
InventoryPanelSetup bandPanel(std::string name, std::string tag, InventoryKind kind,
                              std::int32_t width, std::int32_t height, std::string titleKey);
// Holds the rectangle's pivot at `at` from the top edge's middle.
void placeFromTop(engine::Object& object, engine::Vec2 at);
// A fixed rectangle: `min` its lower-left corner from the top edge's middle, `size` its size.
void boxFromTop(engine::Object& object, engine::Vec2 min, engine::Vec2 size);
// A rectangle `width` wide whose left edge is `left` from the top edge's middle, from the
// band's top edge down to `bottom` units above the canvas's bottom edge.
void bandColumn(engine::Object& object, float left, float width, float bottom);
// Pins a child of a panel at a fixed size to a corner of it: `corner` is (0 or 1, 0 or 1),
// `inset` moves it inwards from that corner.
void pinToCorner(engine::Object& child, engine::Vec2 corner, engine::Vec2 size, engine::Vec2 inset);

}  // namespace panel_places
