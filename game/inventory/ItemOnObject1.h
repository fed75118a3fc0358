#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item.h"

// A view of an item icon like ItemOnObject that shows the amount every frame but leaves the
// picture as it was set when the icon was created.
class ItemOnObject1 : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;

protected:
    void onCreate() override;
    void onFrame() override;
};
