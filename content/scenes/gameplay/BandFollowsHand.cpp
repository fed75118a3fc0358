/*
 * Moves the named child panels of this object sideways when the left-handed option comes on, and
 * back when it goes off. onStart gathers them once, onFrame compares the option with the state
 * last applied, and shift runs only when the two differ. Each member remembers the distance it was
 * moved, so going back subtracts that distance and keeps any move the panel made by itself
 * meanwhile.
 */
#include "content/scenes/gameplay/BandFollowsHand.h"

#include <array>
#include <string_view>

#include "content/scenes/InventorySheet.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerOptions.h"

namespace {

struct Named {
    std::string_view name;
    bool withMainInventory;
};
// The main inventory first: the arrows take its shift.
constexpr std::array<Named, 8> kBand = {{
    {"Panel - Inventory(Clone)", false},
    {"Panel - Storage", false},
    {"Panel - Equipment", false},
    {"Panel - Crafting", false},
    {"CraftDlg", false},
    {"Tabs", false},
    {"InvArrow", true},
    {"ConArrow", true},
}};

// How far across the rectangle moves to its mirror image in its parent's middle.
float toMirror(engine::Object& panel) {
    // A hidden panel has not yet fitted its sheet to its grid.
    if (auto* sheet = panel.get<InventorySheet>())
        sheet->fit();
    const auto& rect = *panel.get<engine::RectTransform>();
    const float left = rect.anchoredPosition().x - rect.pivot().x * rect.size().x;
    // Mirroring about the anchor negates the centre, left + width / 2, so the move is minus twice
    // that: left 10 and width 100 give -120, taking 10..110 to -110..-10.
    return -(2 * left + rect.size().x);
}

}  // namespace

void BandFollowsHand::onStart() {
    // The names form the outer loop so that band_ keeps kBand's order whatever the order of the
    // children; shift depends on that.
    for (const Named& named : kBand)
        for (std::size_t i = 0; i < object().childCount(); ++i)
            if (engine::Object& child = *object().child(i); child.name() == named.name)
                band_.push_back({child, named.withMainInventory});
    onFrame();
}

void BandFollowsHand::onFrame() {
    const bool left =
        player_options::isOn(engine().prefs(), engine().log(), player_options::LeftHanded);
    if (left != left_)
        shift(left);
    left_ = left;
}

void BandFollowsHand::shift(bool left) {
    float mainShift = 0;
    for (Member& member : band_) {
        engine::Object* panel = member.panel.get();
        if (!panel)
            continue;
        const float by = !left                      ? -member.shifted
                         : member.withMainInventory ? mainShift
                                                    : toMirror(*panel);
        // The arrows come later in the list, so this shift is known before they need it.
        if (&member == &band_.front())
            mainShift = by;
        auto& rect = *panel->get<engine::RectTransform>();
        rect.setAnchoredPosition(rect.anchoredPosition() + engine::Vec2{by, 0});
        member.shifted = left ? by : 0;
    }
}
