#include "content/scenes/gameplay/HintCallout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

namespace {

constexpr float kGap = 6;
// Controls come and go beside the lit one (the pick-up button, a panel's tabs): the place is
// looked at again this often.
constexpr double kLookAgainSeconds = 0.25;
// Widgets this large are layers (the look pad, a backdrop), not controls to keep clear of.
constexpr float kLayerShare = 0.25f;

const engine::Object* litControl(const std::vector<engine::Ref<engine::Object>>& controls) {
    for (const auto& control : controls) {
        const engine::Object* shown = control.get();
        if (shown && shown->activeInHierarchy() && shown->childCount() > 0 &&
            shown->child(0)->activeSelf())
            return shown;
    }
    return nullptr;
}

// A control, or a slot (a place to drop an item on, empty or not).
bool takesPointer(const engine::Object& o) {
    if (const engine::Object* parent = o.parent(); parent && parent->name().rfind("Slots", 0) == 0)
        return true;
    for (const auto& component : o.components()) {
        const engine::Component* c = component.get();
        if (dynamic_cast<const engine::PointerDownHandler*>(c) ||
            dynamic_cast<const engine::PointerClickHandler*>(c) ||
            dynamic_cast<const engine::BeginDragHandler*>(c))
            return true;
    }
    return false;
}

// The rectangles of the shown controls but `lit` and `plate` (and what is under them); layers
// are left out.
void collectControls(const engine::Object& o, const engine::Object& lit,
                     const engine::Object& plate, float layerArea, std::vector<engine::Rect>& out) {
    if (!o.activeInHierarchy() || &o == &lit || &o == &plate)
        return;
    if (takesPointer(o)) {
        const auto* rect = o.get<engine::RectTransform>();
        if (const auto at = rect ? rect->screenRect() : std::nullopt;
            at && at->size.x * at->size.y < layerArea)
            out.push_back(*at);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collectControls(*o.child(i), lit, plate, layerArea, out);
}

float overlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.max().x, b.max().x) - std::max(a.min.x, b.min.x);
    const float y = std::min(a.max().y, b.max().y) - std::max(a.min.y, b.min.y);
    return x > 0 && y > 0 ? x * y : 0;
}

// Whether any of a few points across the rectangle lies under a widget of a canvas drawn over
// the heads-up display's (an open panel, a dialog), which would hide the plate.
bool underPanel(const engine::EventSystem& events, const engine::Rect& at,
                const std::vector<const engine::Canvas*>& above) {
    for (float x : {at.min.x + 1, at.center().x, at.max().x - 1})
        for (float y : {at.min.y + 1, at.center().y, at.max().y - 1}) {
            const engine::Object* hit = events.raycast({x, y});
            const auto* rect = hit ? hit->get<engine::RectTransform>() : nullptr;
            const engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
            if (canvas && std::find(above.begin(), above.end(), canvas) != above.end())
                return true;
        }
    return false;
}

bool onScreen(const engine::Rect& at, const engine::Rect& screen) {
    return at.min.x >= screen.min.x && at.min.y >= screen.min.y && at.max().x <= screen.max().x &&
           at.max().y <= screen.max().y;
}

}  // namespace

void HintCallout::onFrame() {
    engine::Object* plate = callout.get();
    if (!plate)
        return;
    const engine::Object* lit = litControl(controls);
    if (!lit) {
        plate->setActive(false);
        placedBeside_ = nullptr;
        return;
    }
    const double now = engine().time().realTime();
    // Laid out again by the hands' layout, it is placed again at once.
    const auto& rect = *plate->get<engine::RectTransform>();
    const bool moved = rect.anchoredPosition() != placedTo_ || rect.anchorMin() != placedIn_;
    if (lit != placedBeside_ || moved || now - placedAt_ >= kLookAgainSeconds) {
        const auto left = place(*lit);
        plate->setActive(left.has_value());
        pointsRight_ = left.value_or(pointsRight_);
        placedBeside_ = lit;
        placedAt_ = now;
        placedTo_ = rect.anchoredPosition();
        placedIn_ = rect.anchorMin();
    }
    LocalizedText* text = words.get();
    const std::string_view key = pointsRight_ ? "hint.nextRight" : "hint.nextLeft";
    if (text && text->key != key && LocalizationManager::instance) {
        text->key = std::string(key);
        text->gETTEXT();
    }
}

std::optional<bool> HintCallout::place(const engine::Object& lit) {
    const auto& at = *lit.get<engine::RectTransform>();
    auto& rect = *callout->get<engine::RectTransform>();
    // In the control's corner, beside it: towards the middle first.
    const engine::Vec2 corner = at.anchorMin();
    const bool onRight = corner.x > 0.5f;
    const engine::Vec2 size = rect.sizeDelta(), control = at.sizeDelta();
    const float upward = corner.y > 0.5f ? -1.0f : 1.0f;
    rect.setAnchors(corner, corner);
    rect.setPivot(corner);
    struct Spot {
        bool towardsMiddle;
        // Along the control's height: 0 level with its edge at the corner, 1 with the far one.
        float along;
    };
    // Level with the control's centre first, then ever further up and down it.
    constexpr std::array<float, 11> kAlong = {0.5f, 0.6f, 0.4f, 0.7f, 0.3f, 0.8f,
                                              0.2f, 0.9f, 0.1f, 1,    0};
    const auto* events = engine::EventSystem::find(engine());
    const auto* hud = object().get<engine::RectTransform>();
    const auto screen = hud ? hud->screenRect() : std::nullopt;
    // The plate's pivot is its corner's: beside the control on the corner's side it stands off by
    // its own width as well.
    auto put = [&](const Spot& spot) {
        const bool left = spot.towardsMiddle == onRight;
        const float inward = control.x + kGap, outward = kGap + size.x;
        const float across = onRight ? (left ? -inward : outward) : (left ? -outward : inward);
        rect.setAnchoredPosition(
            {at.anchoredPosition().x + across,
             at.anchoredPosition().y + upward * (control.y - size.y) * spot.along});
        return left;
    };
    if (!events || !screen)
        return put({true, kAlong[0]});
    std::vector<engine::Rect> others;
    std::vector<const engine::Canvas*> above;
    const engine::Canvas* own = hud->rootCanvas();
    for (const engine::Canvas* canvas : events->canvasesBottomFirst()) {
        collectControls(canvas->object(), lit, *callout,
                        kLayerShare * screen->size.x * screen->size.y, others);
        if (!above.empty() || canvas == own)
            above.push_back(canvas);
    }
    if (!above.empty())
        above.erase(above.begin());  // the heads-up display's own
    // Where nothing is clear, the place that covers least; none where every place is hidden.
    std::optional<Spot> best;
    float least = -1;
    for (const bool towardsMiddle : {true, false})
        for (const float along : kAlong) {
            put({towardsMiddle, along});
            const auto placed = rect.screenRect();
            if (!placed || !onScreen(*placed, *screen) || underPanel(*events, *placed, above))
                continue;
            float area = 0;
            for (const engine::Rect& other : others)
                area += overlapArea(*placed, other);
            if (!best || area < least) {
                least = area;
                best = Spot{towardsMiddle, along};
            }
            if (area == 0)
                return put(*best);
        }
    if (!best)
        return std::nullopt;
    return put(*best);
}
