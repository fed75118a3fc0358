/*
 * Acts only when the left-handed setting differs from the side last applied, and works from the
 * place recorded at start, so repeated switches do not drift.
 */
#include "content/scenes/gameplay/SideFollowsHand.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerOptions.h"

void SideFollowsHand::onStart() {
    // Must be recorded before onFrame first moves the rectangle.
    built_ = RectPlace::of(*object().get<engine::RectTransform>());
}

void SideFollowsHand::onFrame() {
    const bool left =
        player_options::isOn(engine().prefs(), engine().log(), player_options::LeftHanded);
    if (left == mirrored_)
        return;
    (left ? built_.mirrored() : built_).applyTo(*object().get<engine::RectTransform>());
    if (mirrorsDrawing)
        object().transform().setLocalScale({left ? -1.0f : 1.0f, 1, 1});
    mirrored_ = left;
}
