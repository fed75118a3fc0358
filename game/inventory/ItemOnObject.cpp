#include "game/inventory/ItemOnObject.h"

#include <string>

#include "engine/core/Object.h"
#include "game/inventory/ConsumeItem.h"

void ItemOnObject::onCreate() {
    if (engine::Object* picture = object().child(0))
        image = picture->get<engine::Image>();
    if (engine::Object* label = object().child(1))
        text = label->get<engine::Text>();
    // The icon may be made inside a closed panel and first created when the panel opens, long
    // after its item was set: show it at once rather than a frame later.
    refresh();
}

void ItemOnObject::refresh() {
    if (!item)
        return;
    if (auto* label = text.get())
        label->setText(std::to_string(item->itemValue));
    if (auto* picture = image.get())
        picture->setSprite(item->itemIcon);
    if (auto* use = object().get<ConsumeItem>())
        use->item = item;
}
