/*
 * Turns measurements in canvas units into the fractional anchors the builders take, and makes the
 * frame of shade, sheet and title for dialogs. The fractions from at() hold only under a panel
 * that hold() has given this sheet's size. hiddenDialog() ties a shade to its sheet through
 * DialogShade, so one setActive() on the dialog switches both.
 */
#include "content/scenes/MenuSheet.h"

#include "content/scenes/Theme.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void setShown(const engine::Ref<engine::Object>& target, bool shown) {
    if (engine::Object* object = target.get())
        object->setActive(shown);
}

}  // namespace

void DialogShade::onEnable() {
    setShown(shade, true);
}

void DialogShade::onDisable() {
    setShown(shade, false);
}

// `top` counts down from the sheet's top, while the anchors count up from its foot. On a 756 x 320
// sheet, a top of 252 and a height of 48 give y from 0.0625 to 0.2125.
ui_parts::Area MenuSheet::at(float left, float top, float width, float height) const {
    return {{left / size.x, 1 - (top + height) / size.y},
            {(left + width) / size.x, 1 - top / size.y}};
}

void MenuSheet::hold(engine::Object& panel) const {
    auto& rect = *panel.get<engine::RectTransform>();
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta(size);
}

engine::Object& MenuSheet::hiddenDialog(engine::Object& parent, std::string name,
                                        Backdrop backdrop) const {
    engine::Image* shade = nullptr;
    if (backdrop != Backdrop::None) {
        // Made before the sheet, to lie below it, and while `name` still has its text: the sheet's
        // call moves it away.
        shade = &ui_parts::picture(parent, name + "Shade", {{0, 0}, {1, 1}}, 0);
        shade->setColor(theme::kShade);
        // A dimming shade lets taps through to the play under it.
        shade->setRaycastTarget(backdrop == Backdrop::Blocking);
        shade->object().setActive(false);
    }
    engine::Image& sheet = ui_parts::picture(parent, std::move(name), {{0, 0}, {1, 1}}, 1);
    theme::dressSheet(sheet);
    engine::Object& dialog = sheet.object();
    hold(dialog);
    dialog.setActive(false);
    if (shade)
        dialog.add<DialogShade>().shade = shade->object();
    return dialog;
}

engine::Text& MenuSheet::title(engine::Object& dialog, std::string_view key) const {
    constexpr float kTop = 12, kHeight = 32, kSide = 24;
    engine::Text& text =
        ui_parts::label(dialog, "Title", key, at(kSide, kTop, size.x - 2 * kSide, kHeight));
    text.setFontSize(kMenuTitleSize);
    return text;
}
