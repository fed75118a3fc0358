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

// Shows its shade while its dialog is shown, whoever opens or closes the dialog.
class DialogShade : public engine::Behaviour {
public:
    engine::Ref<engine::Object> shade;

protected:
    void onEnable() override;
    void onDisable() override;
};

// The gameplay dialogs: sheets of a fixed size in canvas units, laid out for a thumb on the
// smallest screen (844x390 points) and the same on larger ones, centred; most over a dim shade
// that keeps taps beside the sheet from reaching play behind it.
namespace dialog_sheet {

// A hidden sheet `size` units big at the canvas's centre; a modal one has its shade just below it.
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
// The edge that sets a sheet off from another of the same grey it opens over.
inline constexpr engine::Color kRimColour{0.28f, 0.33f, 0.4f, 1};
inline constexpr float kRimWidth = 4;

// The sheet's title along its top, in the larger type.
void title(engine::Object& sheet, engine::Vec2 size, const char* key);

}  // namespace dialog_sheet
