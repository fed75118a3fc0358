/*
 * Remembers between pointer events whether the control is pressed, and asks the holder to fire on
 * every frame that the press lasts and the option is on.
 */
#include "game/services/playerkit/HoldToStrike.h"

#include "engine/core/Engine.h"
#include "game/core/PlayerOptions.h"
#include "game/services/playerkit/WeaponsHolder.h"

void HoldToStrike::onPointerDown(const engine::PointerEvent&) {
    held_ = true;
}

void HoldToStrike::onPointerUp(const engine::PointerEvent&) {
    held_ = false;
}

void HoldToStrike::onDisable() {
    // Otherwise a control disabled in mid-press could still count as held once it is enabled
    // again.
    held_ = false;
}

void HoldToStrike::onFrame() {
    WeaponsHolder* weapons = holder.get();
    if (!held_ || !weapons ||
        !player_options::isOn(engine().prefs(), engine().log(), player_options::HoldToAct))
        return;
    // The holder strikes only once the last strike has recovered.
    weapons->fire();
}
