#include "content/scenes/gameplay/DialogSheet.h"

#include "content/scenes/MenuSheet.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color kShadeColour{0.02f, 0.05f, 0.08f, 0.45f};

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

namespace dialog_sheet {

engine::Object& sheet(engine::Object& canvas, std::string name, engine::Vec2 size, bool modal) {
    engine::Image* shade = nullptr;
    if (modal) {
        shade = &ui_parts::picture(canvas, name + "Shade", {{0, 0}, {1, 1}}, 0);
        shade->setColor(kShadeColour);
        shade->object().setActive(false);
    }
    engine::Object& panel = MenuSheet{size}.hiddenDialog(canvas, std::move(name));
    if (shade)
        panel.add<DialogShade>().shade = shade->object();
    return panel;
}

ui_parts::Area at(engine::Vec2 size, float left, float top, float width, float height) {
    return MenuSheet{size}.at(left, top, width, height);
}

void title(engine::Object& sheet, engine::Vec2 size, const char* key) {
    ui_parts::label(sheet, "Title", key,
                    at(size, kMargin, kGap, size.x - 2 * kMargin, kTitleHeight))
        .setFontSize(kTitleFontSize);
}

}  // namespace dialog_sheet
