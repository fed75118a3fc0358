#include "content/scenes/MenuSheet.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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

engine::Object& MenuSheet::hiddenDialog(engine::Object& parent, std::string name) const {
    engine::Object& dialog =
        ui_parts::picture(parent, std::move(name), {{0, 0}, {1, 1}}, ui_parts::kPanelGrey).object();
    hold(dialog);
    dialog.setActive(false);
    return dialog;
}
