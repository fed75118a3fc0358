/*
 * Puts a randomly drawn picture on the dialog's cover and switches the cover on and off, doing
 * nothing when no cover is set.
 */
#include "game/dialogs/CoverDialog.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace {

// Pictures "Loading/1" to "Loading/4"; the fifth is never drawn.
constexpr int kFirstPicture = 1;
constexpr int kPictureEnd = 5;

}  // namespace

void CoverDialog::showCover() {
    engine::Object* cover = Loading.get();
    if (!cover)
        return;
    engine::Engine& e = engine();
    const int picture = e.random().range(kFirstPicture, kPictureEnd);
    if (auto* image = cover->get<engine::Image>())
        image->setSprite(e.resources().loadSprite("Loading/" + std::to_string(picture)));
    // Activated after the picture is set, so the cover does not come up with the previous one.
    cover->setActive(true);
}

void CoverDialog::hideCover() {
    if (engine::Object* cover = Loading.get())
        cover->setActive(false);
}
