#include "content/scenes/gameplay/HudOptionsView.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerOptions.h"

namespace {

using Role = HudOptionsView::Role;

struct Named {
    std::string_view name;
    Role role;
};
constexpr std::array<Named, 6> kRoles = {{
    {"Button-Fire", Role::Fire},
    {"MoveStick", Role::Stick},
    {"PickupButton", Role::Beside},
    {"StorageButton", Role::Beside},
    {"ToolButtons", Role::Above},
    {"Button-InevDlg", Role::Above},
}};
// Canvas units kept between a grown control and the next one.
constexpr float kGap = 8;

Role roleOf(std::string_view name) {
    for (const Named& n : kRoles)
        if (n.name == name)
            return n.role;
    return Role::Fixed;
}

// A pinned place's rectangle in a parent of `size`.
engine::Rect rectIn(const RectPlace& place, engine::Vec2 size) {
    return {engine::scaled(place.anchorMin, size) + place.position -
                engine::scaled(place.pivot, place.size),
            place.size};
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
    // Hidden at the start, so found on their canvas.
    if (engine::Object* canvas = engine().findByTag("Canvas"))
        tabs_ = canvas->find("Tabs");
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
            rect ? rect->size() : engine::Vec2{}, tabs_ && tabs_->activeInHierarchy()};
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
    engine::Rect fire;
    for (const Placed& p : placed_) {
        if (p.role == Role::Fire) {
            fireGrowth = p.built.size.y * wanted;
            if (chosen.panelsOpen)
                fireGrowth = std::min(fireGrowth, roomAboveFire(chosen.canvas.y));
            RectPlace grown = p.built;
            grown.size = grown.size + engine::Vec2{fireGrowth, fireGrowth};
            fire = rectIn(grown, chosen.canvas);
        }
        if (p.role == Role::Stick)
            stickGrowth = std::min(p.built.size.y * wanted, roomAboveStick(chosen.canvas.y));
    }
    // The controls above rise with the fire control as far as the corner over them allows; on a
    // short screen one still in its way steps aside to its left, so the control size always acts.
    // The open panels' tabs take that side, so then the fire control grows only as far as the
    // controls can rise.
    const float rise = std::min(fireGrowth, roomAboveFire(chosen.canvas.y));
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
                place.position.y += rise;
                if (const engine::Rect at = rectIn(place, chosen.canvas); at.overlaps(fire, kGap))
                    place.position.x -= at.max().x - (fire.min.x - kGap);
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
