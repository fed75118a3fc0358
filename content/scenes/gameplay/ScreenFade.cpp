#include "content/scenes/gameplay/ScreenFade.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameController.h"

void ScreenFade::onEnable() {
    elapsed_ = 0;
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
