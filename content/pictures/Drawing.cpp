/*
 * Turns a drawing function into a named sprite: make a canvas, set its view where the drawing uses
 * icon units, run the drawing, convert the pixels. Registration takes the sprite's name as its
 * resource path, so callers must pass the full path as the name.
 */
#include "content/pictures/Drawing.h"

#include "content/pictures/PictureCanvas.h"
#include "engine/core/Resources.h"

namespace pictures {

std::shared_ptr<engine::Sprite> iconPicture(std::string name, int side, Drawing drawing) {
    PictureCanvas canvas(side, side);
    canvas.setView({0, 0}, static_cast<float>(side) / kIconUnits);
    drawing(canvas);
    return canvas.toSprite(std::move(name));
}

std::shared_ptr<engine::Sprite> cardPicture(std::string name, int side, Drawing drawing) {
    PictureCanvas canvas(side, side);
    const float scale = static_cast<float>(side) / kIconUnits;
    canvas.setView({0, 0}, scale);
    const Colour paper = rgb(238, 228, 200);
    canvas.outlined(roundedRect({3, 3}, {61, 61}, 7),
                    Paint::linear({0, 3}, lighter(paper, 0.3f), {0, 61}, darker(paper, 0.08f)),
                    1.2f);
    // The resource a little smaller than its icon, so the card's rim shows all round.
    canvas.setView({side * 0.125f, side * 0.125f}, scale * 0.75f);
    // At side 128 the view now puts unit 0 at pixel 16 and unit 64 at 16 + 64 * 1.5 = 112, which
    // leaves 16 pixels free on each side.
    drawing(canvas);
    return canvas.toSprite(std::move(name));
}

std::shared_ptr<engine::Sprite> fullPicture(std::string name, int width, int height,
                                            Drawing drawing) {
    PictureCanvas canvas(width, height);
    drawing(canvas);
    return canvas.toSprite(std::move(name));
}

void addPictures(engine::Resources& resources, const Pictures& pictures) {
    for (const auto& picture : pictures)
        resources.addSprite(picture->name, picture);
}

}  // namespace pictures
