/*
 * Switches the tooltip's parts on and off and fills them from the current item. Name, icon and
 * description are switched through their references but filled through the panel's child
 * positions, so both must lead to the same objects.
 */
#include "game/inventory/Tooltip.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

void show(const engine::Ref<engine::Object>& object, bool active) {
    if (object)
        object->setActive(active);
}

template <class Widget>
Widget* widgetOfChild(const engine::Object& panel, std::size_t index) {
    // Null covers both a missing child and a child without that widget; callers then skip the
    // part.
    engine::Object* child = panel.child(index);
    return child ? child->get<Widget>() : nullptr;
}

}  // namespace

void Tooltip::activateTooltip() {
    show(tooltipTextName, true);
    show(tooltipImageIcon, true);
    show(tooltipTextDesc, true);
    if (engine::Object* background = object().child(0))
        background->setActive(true);
    // Without an item the parts are still shown, with whatever they held before.
    if (!item)
        return;
    if (auto* picture = widgetOfChild<engine::Image>(object(), 1))
        picture->setSprite(item->itemIcon);
    if (auto* name = widgetOfChild<engine::Text>(object(), 2))
        name->setText(itemText(item->itemName));
    if (auto* description = widgetOfChild<engine::Text>(object(), 3))
        description->setText(itemDescription(item->itemName, item->itemDesc));
}

void Tooltip::deactivateTooltip() {
    show(tooltipTextName, false);
    show(tooltipImageIcon, false);
    show(tooltipTextDesc, false);
    if (engine::Object* background = object().child(0))
        background->setActive(false);
}
