#include "content/scenes/SharpLoadingPicture.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/Pictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void SharpLoadingPicture::onFrame() {
    auto* image = object().get<engine::Image>();
    if (!image || !image->sprite() || image->sprite() == checked_)
        return;
    // A new picture is shown coarse for one frame first: drawing it finer takes a moment, and the
    // screen (the main menu at start-up above all) should not wait for it.
    if (image->sprite() != seen_) {
        seen_ = image->sprite();
        return;
    }
    checked_ = image->sprite();
    const auto* rect = object().get<engine::RectTransform>();
    const auto screen = rect ? rect->screenRect() : std::nullopt;
    if (!screen || checked_->height <= 0)
        return;
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    if (events && !events->screenDrawn())
        return;
    const float pixelsPerPoint = events ? events->pixelsPerPoint() : 1.0f;
    // The picture keeps its shape; wide enough that neither side is drawn coarser than shown.
    const float aspect = static_cast<float>(checked_->width) / static_cast<float>(checked_->height);
    const float wanted = std::max(screen->size.x, screen->size.y * aspect) * pixelsPerPoint;
    if (static_cast<float>(checked_->width) >= wanted)
        return;
    if (auto finer = loadingPictureAtWidth(checked_->name, static_cast<int>(std::ceil(wanted)))) {
        image->setSprite(finer);
        seen_ = finer;
        checked_ = std::move(finer);
    }
}
