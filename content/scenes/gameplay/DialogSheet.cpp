/*
 * Builds the gameplay dialogs' sheets by handing the size to a short-lived MenuSheet, so callers
 * pass one sheet's size again to each function that lays something out on it.
 */
#include "content/scenes/gameplay/DialogSheet.h"

#include "content/scenes/MenuSheet.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dialog_sheet {

engine::Object& sheet(engine::Object& canvas, std::string name, engine::Vec2 size, bool modal) {
    return MenuSheet{size}.hiddenDialog(canvas, std::move(name),
                                        modal ? Backdrop::Blocking : Backdrop::Dimming);
}

ui_parts::Area at(engine::Vec2 size, float left, float top, float width, float height) {
    return MenuSheet{size}.at(left, top, width, height);
}

void title(engine::Object& sheet, engine::Vec2 size, const char* key) {
    // On a sheet 400 units wide the title is 400 - 2 * 16 = 368 wide and ends 8 + 32 = 40 below
    // the top.
    ui_parts::label(sheet, "Title", key,
                    at(size, kMargin, kGap, size.x - 2 * kMargin, kTitleHeight))
        .setFontSize(kTitleFontSize);
}

}  // namespace dialog_sheet
