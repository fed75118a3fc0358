/*
 * Fills a bar by elapsed unscaled time over kCoverSeconds; enabling restarts the count at zero,
 * and the share is capped at 1 once the time is up.
 */
#include "content/scenes/gameplay/CoverProgress.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/dialogs/CoverDialog.h"

void CoverProgress::onEnable() {
    elapsed_ = 0;
    show();
}

void CoverProgress::onFrame() {
    elapsed_ += engine().time().unscaledDeltaTime();
    show();
}

void CoverProgress::show() {
    if (engine::Image* bar = fill.get())
        bar->setFillAmount(
            static_cast<float>(std::min(1.0, elapsed_ / CoverDialog::kCoverSeconds)));
}
