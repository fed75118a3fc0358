/*
 * Pins the notice afresh on every frame, over the open dialog's target or at `rest`, so it follows
 * the dialog as it opens, moves or closes.
 */
#include "content/scenes/gameplay/NoticePlace.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

void NoticePlace::onEnable() {
    // Placed at once on enabling, without waiting for the next frame's call.
    onFrame();
}

void NoticePlace::onFrame() {
    const engine::Object* open = dialog.get();
    const engine::Object* over = place.get();
    if (open && over && open->activeInHierarchy())
        standOver(*over);
    else
        gameplay_widgets::pin(object(), rest);
}

void NoticePlace::standOver(const engine::Object& target) {
    const auto* targetRect = target.get<engine::RectTransform>();
    const engine::Object* parent = object().parent();
    const auto* parentRect = parent ? parent->get<engine::RectTransform>() : nullptr;
    const auto screen = targetRect ? targetRect->screenRect() : std::nullopt;
    if (!screen || !parentRect) {
        gameplay_widgets::pin(object(), rest);
        return;
    }
    // Going through screen coordinates lets the target hang under another parent; the corners'
    // difference is then a size in this parent's own units.
    const auto low = parentRect->screenToLocal(screen->min);
    const auto high = parentRect->screenToLocal(screen->max());
    if (!low || !high) {
        gameplay_widgets::pin(object(), rest);
        return;
    }
    // Pinned by its lower left corner to the parent's.
    gameplay_widgets::pin(object(), {{0, 0}, *low - parentRect->rect().min, *high - *low});
}
