#include "content/scenes/gameplay/HintCallout.h"

#include <string_view>

#include "engine/ui/RectTransform.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

namespace {

constexpr float kGap = 6;

const engine::Object* litControl(const std::vector<engine::Ref<engine::Object>>& controls) {
    for (const auto& control : controls) {
        const engine::Object* shown = control.get();
        if (shown && shown->activeInHierarchy() && shown->childCount() > 0 &&
            shown->child(0)->activeSelf())
            return shown;
    }
    return nullptr;
}

}  // namespace

void HintCallout::onFrame() {
    engine::Object* plate = callout.get();
    if (!plate)
        return;
    const engine::Object* lit = litControl(controls);
    plate->setActive(lit != nullptr);
    if (!lit)
        return;
    const auto& at = *lit->get<engine::RectTransform>();
    auto& rect = *plate->get<engine::RectTransform>();
    // The same corner as the control, beside it towards the middle, level with its centre.
    const engine::Vec2 corner = at.anchorMin();
    const bool onRight = corner.x > 0.5f;
    const engine::Vec2 size = rect.sizeDelta(), control = at.sizeDelta();
    const float across = onRight ? -(control.x + kGap) : control.x + kGap;
    const float upward = corner.y > 0.5f ? -1.0f : 1.0f;
    rect.setAnchors(corner, corner);
    rect.setPivot(corner);
    rect.setAnchoredPosition({at.anchoredPosition().x + across,
                              at.anchoredPosition().y + upward * (control.y - size.y) / 2});
    LocalizedText* text = words.get();
    const std::string_view key = onRight ? "hint.nextRight" : "hint.nextLeft";
    if (text && text->key != key && LocalizationManager::instance) {
        text->key = std::string(key);
        text->gETTEXT();
    }
}
