/*
 * Reads items out of the slot hierarchy, from container to slot to icon to ItemOnObject, and sets
 * the place and size of UI rectangles. A missing link in the chain gives null, which itemsOfSlots
 * leaves out.
 */
#include "game/inventory/SlotIcons.h"

#include "engine/ui/RectTransform.h"
#include "game/inventory/ItemOnObject.h"

namespace slot_icons {

engine::Object* iconIn(const engine::Object& slot) {
    for (std::size_t i = 0; i < slot.childCount(); ++i) {
        engine::Object* child = slot.child(i);
        // After a move a slot can hold a dying icon beside its new one; taking the first child
        // blindly would return the old item.
        if (!child->destroyRequested())
            return child;
    }
    return nullptr;
}

std::shared_ptr<Item> itemIn(const engine::Object& slot) {
    return itemOf(iconIn(slot));
}

std::shared_ptr<Item> itemOf(const engine::Object* icon) {
    if (!icon)
        return nullptr;
    const auto* view = icon->get<ItemOnObject>();
    return view ? view->item : nullptr;
}

std::vector<std::shared_ptr<Item>> itemsOfSlots(const engine::Object* container) {
    std::vector<std::shared_ptr<Item>> items;
    for (std::size_t i = 0; container && i < container->childCount(); ++i) {
        // Empty slots leave no gap: sword, empty, potion gives a list of two.
        if (auto item = itemIn(*container->child(i)))
            items.push_back(std::move(item));
    }
    return items;
}

void centreInParent(engine::Object& object) {
    if (auto* rect = object.get<engine::RectTransform>())
        rect->setLocalPosition({0, 0});
}

void setSquareSize(engine::Object* object, float side) {
    if (!object)
        return;
    if (auto* rect = object->get<engine::RectTransform>())
        rect->setSizeDelta({side, side});
}

}  // namespace slot_icons
