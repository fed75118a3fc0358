/*
 * Matches the listed parts' active state each frame to whether the daily reward button exists and
 * cannot be pressed; with no button set, the parts are hidden.
 */
#include "content/scenes/SpinCountdownShown.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/frontend/MainMenuController.h"

void SpinCountdownShown::onFrame() {
    const MainMenuController* m = menu.get();
    if (!m)
        return;
    const bool counting = m->DailyRewardButton && !m->DailyRewardButton->interactable();
    for (const engine::Ref<engine::Object>& part : parts)
        if (engine::Object* shown = part.get(); shown && shown->activeSelf() != counting)
            shown->setActive(counting);
}
