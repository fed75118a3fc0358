/*
 * Keeps an icon's label and its ConsumeItem in step with the item on every frame, while the sprite
 * is set once at creation.
 */
#include "game/inventory/ItemOnObject1.h"

#include <string>

#include "engine/core/Object.h"
#include "game/inventory/ConsumeItem.h"

void ItemOnObject1::onCreate() {
    if (engine::Object* picture = object().child(0)) {
        image = picture->get<engine::Image>();
        // An item assigned after creation gets no picture from this class.
        if (image && item)
            image->setSprite(item->itemIcon);
    }
    if (engine::Object* label = object().child(1))
        text = label->get<engine::Text>();
}

void ItemOnObject1::onFrame() {
    if (!item)
        return;
    if (text)
        text->setText(std::to_string(item->itemValue));
    if (auto* use = object().get<ConsumeItem>())
        use->item = item;
}
