#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameController;

namespace engine {
class Object;
class Text;
}  // namespace engine

// On the fade background: each time it is shown it darkens from clear to black over the wait
// before the next scene loads, so the player sees the island fade out rather than cut to black.
// When the fade follows the player's death, its plate says what killed them and that the
// mission starts again; after a finished mission it stays hidden.
class ScreenFade : public engine::Behaviour {
public:
    engine::Ref<GameController> game;
    engine::Ref<engine::Object> deathPlate;
    engine::Ref<engine::Text> cause;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void show();
    void tellDeath();

    double elapsed_ = 0;
};
