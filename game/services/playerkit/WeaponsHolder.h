#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/services/playerkit/PlayerInput.h"

class CameraController;
class WeaponBehaviour;

// Holds the player's weapons: every weapon behaviour below this object, inactive ones included,
// in hierarchy order; slot 0 is the bare hands. Only the weapon in hand is active. The fire
// control (or F, or a left click on free screen space) swings or shoots it; 1 to 5 pick a slot
// and Q the next owned weapon.
class WeaponsHolder : public engine::Behaviour {
public:
    // Time to put a weapon away and take the next out; half each.
    float switchSeconds = 0.3f;

    const std::vector<engine::Ref<WeaponBehaviour>>& weapons() const { return weapons_; }
    int currentWeapon() const { return current_; }
    WeaponBehaviour* current() const;
    bool switching() const;
    // The slot of the weapon whose object bears this name, or -1.
    int slotOf(std::string_view name) const;
    // Whether the weapon in this slot may be taken in hand: the bare hands, or an owned tool.
    bool selectable(int index) const;

    // Starts the select-weapon stepped task. A slot that is not owned (a broken tool) or does not
    // exist selects weapon 0, the bare hands, which are always at hand.
    void selectWeapon(int index);
    void selectNextWeapon();
    // The fire control: one swing or shot, unless the last has not recovered or a switch runs.
    void fire();
    // The game time of the last swing or shot, for the tool's swing the world draws; below 0
    // before the first.
    double swungAt() const { return swungAt_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Task switchTo(int index);
    void showOnly(int index);

    std::vector<engine::Ref<WeaponBehaviour>> weapons_;
    int current_ = 0;
    engine::TaskId switchTask_;
    double readyAt_ = 0;
    double swungAt_ = -1;
    engine::Ref<engine::Object> player_;
    engine::Ref<CameraController> view_;
    PlayerInput input_;
};
