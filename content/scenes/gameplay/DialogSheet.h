#pragma once

#include <string>

#include "content/scenes/MenuSheet.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Object;
}

// The gameplay dialogs: sheets of a fixed size in canvas units, laid out for a thumb on the
// smallest screen (844x390 points) and the same on larger ones, centred, each over a dim shade:
// a modal one's keeps taps beside the sheet from reaching play behind it, the others' let them
// through.
namespace dialog_sheet {

// A hidden sheet `size` units big at the canvas's centre, its shade just below it.
engine::Object& sheet(engine::Object& canvas, std::string name, engine::Vec2 size,
                      bool modal = true);
// A rectangle on a sheet `size` units big, given in units from the sheet's top-left corner.
ui_parts::Area at(engine::Vec2 size, float left, float top, float width, float height);

// Spacing shared by the sheets: the edge margin, the gap between controls and the height of a
// row of controls (a fingertip and a little more).
inline constexpr float kMargin = 16;
inline constexpr float kGap = 8;
inline constexpr float kRow = 48;
inline constexpr float kTitleHeight = 32;
inline constexpr int kTitleFontSize = kMenuTitleSize;

// The sheet's title along its top, in the larger type.
void title(engine::Object& sheet, engine::Vec2 size, const char* key);

}  // namespace dialog_sheet
