/*
 * Reads the stored text size and contrast options every frame and passes them to the event system
 * on the same object, calling a setter only when the value differs from the current one.
 */
#include "content/scenes/PlayerLook.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PlayerOptions.h"

void PlayerLook::onFrame() {
    auto* events = object().get<engine::EventSystem>();
    if (!events)
        return;
    const float scale =
        player_options::share(engine().prefs(), engine().log(), player_options::TextSize);
    if (scale != events->textScale())
        events->setTextScale(scale);
    const bool contrast =
        player_options::isOn(engine().prefs(), engine().log(), player_options::HighContrast);
    if (contrast != events->highContrast())
        events->setHighContrast(contrast);
}
