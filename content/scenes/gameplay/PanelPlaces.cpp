/*
 * Turns the band's measures into panel setups and rectangle settings. The placing helpers that
 * hang from the top edge take negative y for what lies below it.
 */
#include "content/scenes/gameplay/PanelPlaces.h"

#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace panel_places {

namespace {

constexpr engine::Vec2 kTopMiddle{0.5f, 1};

}  // namespace

InventoryPanelSetup bandPanel(std::string name, std::string tag, InventoryKind kind,
                              std::int32_t width, std::int32_t height, std::string titleKey) {
    return {.name = std::move(name),
            .tag = std::move(tag),
            .kind = kind,
            .width = width,
            .height = height,
            .titleKey = std::move(titleKey),
            .footer = kSheetFoot,
            .grid = kGrid,
            .header = kHeader,
            .margin = kSheetMargin};
}

// Leaves size and pivot as they are, so the pivot set before decides which point lands on `at`.
void placeFromTop(engine::Object& object, engine::Vec2 at) {
    auto& rect = *object.get<engine::RectTransform>();
    rect.setAnchors(kTopMiddle, kTopMiddle);
    rect.setAnchoredPosition(at);
}

void boxFromTop(engine::Object& object, engine::Vec2 min, engine::Vec2 size) {
    auto& rect = *object.get<engine::RectTransform>();
    rect.setAnchors(kTopMiddle, kTopMiddle);
    rect.setPivot({0, 0});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(min);
}

void bandColumn(engine::Object& object, float left, float width, float bottom) {
    auto& rect = *object.get<engine::RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 1});
    rect.setPivot({0, 0});
    // The anchors span the parent's height, so this y is added to it: 390 tall with `bottom` 64
    // gives 390 - 56 - 64 = 270.
    rect.setSizeDelta({width, kBandTop - bottom});
    rect.setAnchoredPosition({left, bottom});
}

// A corner coordinate above 0 flips its inset, so 8 at the right edge becomes -8. That includes
// 0.5: a centred child moves right by a negative x inset.
void pinToCorner(engine::Object& child, engine::Vec2 corner, engine::Vec2 size,
                 engine::Vec2 inset) {
    gameplay_widgets::pin(
        child,
        {corner, {corner.x > 0 ? -inset.x : inset.x, corner.y > 0 ? -inset.y : inset.y}, size});
}

}  // namespace panel_places
