/*
 * Starts over whenever the object is enabled, then turns the time since into the image's opacity
 * each frame. The death plate is settled once per showing, from the player's state at that moment.
 */
#include "content/scenes/gameplay/ScreenFade.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/playerkit/DeathCauses.h"
#include "game/services/playerkit/FirstPersonPlayer.h"

void ScreenFade::onEnable() {
    elapsed_ = 0;
    tellDeath();
    // Draws at zero at once, so the black of an earlier fade does not flash up.
    show();
}

void ScreenFade::onFrame() {
    // Unscaled time keeps the fade moving even while play is frozen.
    elapsed_ += engine().time().unscaledDeltaTime();
    show();
}

void ScreenFade::show() {
    if (auto* image = object().get<engine::Image>()) {
        // Halfway through kFadeSeconds gives 0.5; past the end it stays at 1.
        const double share = std::min(1.0, elapsed_ / GameController::kFadeSeconds);
        image->setColor({0, 0, 0, static_cast<float>(share)});
    }
}

void ScreenFade::tellDeath() {
    const GameController* controller = game.get();
    const FirstPersonPlayer* player = controller ? controller->fps.get() : nullptr;
    const bool died = player && player->dead();
    if (engine::Object* plate = deathPlate.get())
        plate->setActive(died);
    if (!died)
        return;
    // Every language file has these words; the key itself shows only without one loaded.
    const std::string_view key = deathWordsKey(player->causeOfDeath());
    if (engine::Text* label = cause.get())
        label->setText(LocalizationManager::textOr(key, key));
}
