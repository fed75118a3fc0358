#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class WeaponsHolder;

// The tool buttons beside the fire control, for a player with no keys: one for the bare hands
// and one for each tool. A button is shown only while its weapon can be taken in hand (the
// hands always, a tool while owned and not broken); a tap starts the weapons holder's
// select-weapon task for it. The shown buttons close up to the tray's lower corner by the fire
// control (the right one, the left one for a left-handed player), the one in hand framed, and the
// fire control shows the picture of the weapon in hand.
class ToolTray : public engine::Behaviour {
public:
    struct Entry {
        // The weapon's object name in the kit ("Hands", "Axe", ...).
        std::string weapon;
        engine::Ref<engine::Object> button;
        // Lit while the weapon is in hand.
        engine::Ref<engine::Object> frame;
        // The fire control's picture of the weapon, shown while it is in hand.
        engine::Ref<engine::Object> onFireControl;
    };

    engine::Ref<WeaponsHolder> holder;
    std::vector<Entry> entries;
    // Canvas units from one shown button's right edge to the next one's.
    float step = 54;
    // Where the shown buttons stand in turn, from the tray's lower corner by the fire control to
    // their own (across towards the middle, and up); past these, along the lowest row by `step`.
    std::vector<engine::Vec2> places;

    // The tap on entry `index`'s button.
    void take(std::size_t index);

protected:
    void onStart() override;
    void onFrame() override;
};
