#include "content/scenes/gameplay/HudOptionsView.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerOptions.h"

namespace {

using Role = HudOptionsView::Role;

struct Named {
    std::string_view name;
    Role role;
};
constexpr std::array<Named, 7> kRoles = {{
    {"Button-Fire", Role::Fire},
    {"MoveStick", Role::Stick},
    {"PickupButton", Role::Beside},
    {"StorageButton", Role::Beside},
    {"ToolButtons", Role::Above},
    {"Button-InevDlg", Role::Above},
    {"AutoButton", Role::Above},
}};
// Canvas units kept between a grown control and the next one.
constexpr float kGap = 8;

Role roleOf(std::string_view name) {
    for (const Named& n : kRoles)
        if (n.name == name)
            return n.role;
    return Role::Fixed;
}

}  // namespace

void HudOptionsView::onStart() {
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        engine::Object& child = *object().child(i);
        const auto* rect = child.get<engine::RectTransform>();
        // Only pinned controls have a corner to swap; stretched layers stay as they are.
        if (!rect || rect->anchorMin() != rect->anchorMax())
            continue;
        placed_.push_back({child, roleOf(child.name()), RectPlace::of(*rect)});
    }
    onFrame();
}

void HudOptionsView::onFrame() {
    const Chosen chosen = read();
    if (applied_ && chosen == shown_)
        return;
    apply(chosen);
    shown_ = chosen;
    applied_ = true;
}

HudOptionsView::Chosen HudOptionsView::read() const {
    engine::PrefStore& prefs = engine().prefs();
    engine::Log& log = engine().log();
    const auto* rect = object().get<engine::RectTransform>();
    return {player_options::isOn(prefs, log, player_options::LeftHanded),
            player_options::read(prefs, log, player_options::ControlSize),
            player_options::read(prefs, log, player_options::ControlOpacity),
            rect ? rect->size() : engine::Vec2{}};
}

float HudOptionsView::roomAboveFire(float height) const {
    // The fire control's corner is the bottom right one as built.
    float above = 0, corner = 0;
    for (const Placed& p : placed_) {
        const RectPlace& b = p.built;
        if (p.role == Role::Above)
            above = std::max(above, b.position.y + b.size.y);
        if (p.role == Role::Fixed && b.anchorMin == engine::Vec2{1, 1})
            corner = std::max(corner, b.size.y - b.position.y);
    }
    return std::max(height - corner - above - kGap, 0.0f);
}

float HudOptionsView::roomAboveStick(float height) const {
    float stickTop = 0, corner = 0;
    for (const Placed& p : placed_) {
        const RectPlace& b = p.built;
        if (p.role == Role::Stick)
            stickTop = b.position.y + b.size.y / 2;
        if (p.role == Role::Fixed && b.anchorMin == engine::Vec2{0, 1})
            corner = std::max(corner, b.size.y - b.position.y);
    }
    return std::max(height - corner - stickTop - kGap, 0.0f);
}

void HudOptionsView::apply(const Chosen& chosen) {
    const float wanted = static_cast<float>(chosen.size) / 100 - 1;
    float fireGrowth = 0, stickGrowth = 0;
    for (const Placed& p : placed_) {
        if (p.role == Role::Fire)
            fireGrowth = std::min(p.built.size.y * wanted, roomAboveFire(chosen.canvas.y));
        if (p.role == Role::Stick)
            stickGrowth = std::min(p.built.size.y * wanted, roomAboveStick(chosen.canvas.y));
    }
    for (const Placed& p : placed_) {
        engine::Object* control = p.control.get();
        if (!control)
            continue;
        RectPlace place = p.built;
        float scale = 1;
        switch (p.role) {
            case Role::Fire:
                place.size = place.size + engine::Vec2{fireGrowth, fireGrowth};
                break;
            case Role::Stick:
                // Drawn larger about its centre: the kit's travel stays the same push.
                scale = 1 + stickGrowth / p.built.size.y;
                place.position = place.position + engine::Vec2{stickGrowth / 2, stickGrowth / 2};
                break;
            case Role::Beside:
                place.position.x -= fireGrowth;
                break;
            case Role::Above:
                place.position.y += fireGrowth;
                break;
            case Role::Fixed:
                break;
        }
        auto& rect = *control->get<engine::RectTransform>();
        (chosen.leftHanded ? place.mirrored() : place).applyTo(rect);
        rect.setLocalScale({scale, scale});
        if (p.role != Role::Fixed) {
            auto* group = control->get<engine::GroupAlpha>();
            if (!group)
                group = &control->add<engine::GroupAlpha>();
            group->setAlpha(static_cast<float>(chosen.opacity) / 100);
        }
    }
}
