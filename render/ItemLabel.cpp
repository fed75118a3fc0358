#include "render/ItemLabel.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/inventory/PickUpItem.h"
#include "game/services/localization/LocalizationManager.h"

namespace render {

namespace {

constexpr float kLabelHeight = 0.8f;

}  // namespace

std::optional<ItemLabel> itemInReach(const engine::Engine& engine) {
    const PickUpItem* nearest = nullptr;
    for (const PickUpItem* item : engine.findAllSignedIn<PickUpItem>()) {
        if (!item->item || item->distance > PickUpItem::kButtonHideDistance)
            continue;
        if (!nearest || item->distance < nearest->distance)
            nearest = item;
    }
    if (!nearest)
        return std::nullopt;
    // Looked up each frame, so a language picked in play shows on the next one.
    return ItemLabel{itemText(nearest->item->itemName),
                     nearest->object().transform().position() + engine::Vec3{0, kLabelHeight, 0}};
}

}  // namespace render
