#include "content/scenes/PlayerLook.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PlayerOptions.h"

void PlayerLook::onFrame() {
    auto* events = object().get<engine::EventSystem>();
    if (!events)
        return;
    const float scale =
        PlayerOptions::share(engine().prefs(), engine().log(), PlayerOptions::TextSize);
    if (scale != events->textScale())
        events->setTextScale(scale);
    const bool contrast =
        PlayerOptions::isOn(engine().prefs(), engine().log(), PlayerOptions::HighContrast);
    if (contrast != events->highContrast())
        events->setHighContrast(contrast);
}
