#pragma once

#include <vector>

#include "content/scenes/gameplay/RectPlace.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Lays the heads-up display out for the player's hands, on the display's root, whenever an option
// changes: mirrored for a left-handed player (the stick right, the fire control and the tools
// left, the rest of the corners swapped with them), the fire control grown by the control size
// (the controls above it rising, or stepping aside where the screen is too short; while the
// panels' tabs stand beside them, only as far as those can rise), the stick as far as the screen
// holds it clear of the controls above, and the controls drawn at the chosen opacity. Each
// control's place is worked out afresh from the place it was built at.
class HudOptionsView : public engine::Behaviour {
public:
    // How a control moves when the thumb controls grow.
    enum class Role {
        Fixed,   // stays (the corners at the top)
        Fire,    // grows from its corner
        Stick,   // grows about its centre
        Beside,  // steps aside, beyond the fire control
        Above,   // rises over the fire control, or steps to its side
    };

protected:
    void onStart() override;
    void onFrame() override;

private:
    struct Placed {
        engine::Ref<engine::Object> control;
        Role role;
        RectPlace built;
    };
    struct Chosen {
        bool leftHanded = false;
        int size = 100, opacity = 100;
        engine::Vec2 canvas;
        bool panelsOpen = false;
        bool operator==(const Chosen&) const = default;
    };

    Chosen read() const;
    void apply(const Chosen& chosen);
    // Canvas units the fire control may grow before the controls rising above it meet the
    // corner over them.
    float roomAboveFire(float height) const;
    float roomAboveStick(float height) const;

    std::vector<Placed> placed_;
    // The panels' tabs, shown while a panel of the band is open.
    engine::Ref<engine::Object> tabs_;
    Chosen shown_;
    bool applied_ = false;
};
