/*
 * Keeps the tool buttons in step with the weapons holder by asking it afresh on every frame, so no
 * state of the tray's own can go stale. A tap goes through take, which only asks the holder to
 * select; the frame and picture follow once the holder reports the new weapon as current.
 */
#include "game/gameplay/ToolTray.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/services/playerkit/WeaponsHolder.h"

void ToolTray::onStart() {
    if (!holder)
        engine().log().warning("HUD", "the tool buttons have no weapons holder to work");
    // Lays the tray out at once. Without a holder this hides the buttons, frames and pictures.
    onFrame();
}

void ToolTray::take(std::size_t index) {
    WeaponsHolder* weapons = holder.get();
    if (!weapons || index >= entries.size())
        return;
    const int slot = weapons->slotOf(entries[index].weapon);
    if (slot < 0 || !weapons->selectable(slot)) {
        engine().log().debug("HUD", entries[index].weapon + " cannot be taken in hand");
        return;
    }
    if (slot != weapons->currentWeapon())
        weapons->selectWeapon(slot);
}

void ToolTray::onFrame() {
    const WeaponsHolder* weapons = holder.get();
    // A tray on the left half (a left-handed player's) closes up at its left corner, by the fire
    // control there.
    const auto* own = object().get<engine::RectTransform>();
    const float end = own && own->anchorMin().x < 0.5f ? 0.0f : 1.0f;
    const float direction = end == 0 ? 1.0f : -1.0f;
    int shown = 0;
    for (const Entry& entry : entries) {
        const int slot = weapons ? weapons->slotOf(entry.weapon) : -1;
        const bool offered = slot >= 0 && weapons->selectable(slot);
        const bool inHand = offered && slot == weapons->currentWeapon();
        if (engine::Object* button = entry.button.get()) {
            button->setActive(offered);
            if (offered) {
                auto* rect = button->get<engine::RectTransform>();
                // Counts only the offered buttons, so a hidden tool leaves no gap.
                const auto n = static_cast<std::size_t>(shown++);
                const engine::Vec2 place =
                    n < places.size() ? places[n] : engine::Vec2{step * static_cast<float>(n), 0};
                // Anchor and pivot share the corner, so the offset runs from corner to corner.
                // Past the listed places, with a step of 54, the button with n = 2 stands at x =
                // -108 on the right or 108 on the left.
                rect->setAnchors({end, 0}, {end, 0});
                rect->setPivot({end, 0});
                rect->setAnchoredPosition({direction * place.x, place.y});
            }
        }
        if (engine::Object* frame = entry.frame.get())
            frame->setActive(inHand);
        if (engine::Object* picture = entry.onFireControl.get())
            picture->setActive(inHand);
    }
}
