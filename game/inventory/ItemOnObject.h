#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item.h"

// The view of an item icon: its picture (child 0) shows the item's icon and its label (child 1)
// the amount, refreshed every frame, so an amount changed on the item shows without further
// calls. Whoever makes the icon sets `item`.
class ItemOnObject : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;

    // Shows the item now, and hands it to the icon's ConsumeItem.
    void refresh();

protected:
    void onCreate() override;
    void onFrame() override { refresh(); }
};
