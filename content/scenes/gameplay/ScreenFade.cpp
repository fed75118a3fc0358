#include "content/scenes/gameplay/ScreenFade.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameController.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/playerkit/FirstPersonPlayer.h"

namespace {

// What the player reads for each cause the kit names; the first row for a cause it does not.
struct DeathWords {
    std::string_view cause, key, english;
};
constexpr std::array<DeathWords, 7> kDeathWords = {{
    {"", "death.died", "You died."},
    {"Hunger", "death.hunger", "You starved."},
    {"Thirst", "death.thirst", "You died of thirst."},
    {"HungerThirst", "death.hungerThirst", "You died of hunger and thirst."},
    {"CROCODILE", "death.crocodile", "A crocodile killed you."},
    {"Bear", "death.bear", "A bear killed you."},
    {"Wolf", "death.wolf", "A wolf killed you."},
}};

const DeathWords& deathWordsFor(std::string_view cause) {
    const auto found = std::find_if(kDeathWords.begin(), kDeathWords.end(),
                                    [cause](const DeathWords& w) { return w.cause == cause; });
    return found == kDeathWords.end() ? kDeathWords.front() : *found;
}

}  // namespace

void ScreenFade::onEnable() {
    elapsed_ = 0;
    tellDeath();
    show();
}

void ScreenFade::onFrame() {
    elapsed_ += engine().time().unscaledDeltaTime();
    show();
}

void ScreenFade::show() {
    if (auto* image = object().get<engine::Image>()) {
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
    const DeathWords& words = deathWordsFor(player->causeOfDeath());
    if (engine::Text* label = cause.get())
        label->setText(LocalizationManager::textOr(words.key, words.english));
}
