/*
 * Ties picture paths to the functions that draw them and hands the results to the engine's
 * resources. Two sets, the portraits and the loading and wheel pictures, are each built on first
 * use in a function-local static and added again to whichever Resources is passed in. Registering
 * everything goes through the portrait function too, so both entry points share one set of
 * portraits.
 */
#include "content/scenes/Pictures.h"

#include <array>

#include "content/pictures/Drawing.h"
#include "content/pictures/FoodPictures.h"
#include "content/pictures/ItemIconPictures.h"
#include "content/pictures/MaterialPictures.h"
#include "content/pictures/PortraitPictures.h"
#include "content/pictures/ScenePictures.h"
#include "content/scenes/Theme.h"

namespace {

constexpr int kLoadingWidth = 256;
constexpr int kLoadingHeight = 144;
constexpr int kWheelPictureSide = 128;
constexpr int kPortraitSide = 128;

// Index i is registered as "Loading/" plus i + 1, so changing the order here changes which scene
// each path shows, the menus' backdrop "Loading/1" included.
constexpr std::array<pictures::Drawing, 5> kLoadingDrawings = {
    pictures::drawMorningIsland, pictures::drawBeachCloseUp, pictures::drawSunsetIsland,
    pictures::drawNightCamp, pictures::drawRaftAtSea};
// In the order of the wheel's rewards: apple, raw meat, coconut, wood, stone, metal.
constexpr std::array<pictures::Drawing, kWheelPictureCount> kWheelDrawings = {
    pictures::drawApple, pictures::drawMeat,  pictures::drawCoconut,
    pictures::drawWood,  pictures::drawStone, pictures::drawMetal};
// Male, female, male in crafted clothes, female in crafted clothes.
constexpr std::array<pictures::Drawing, 4> kPortraitDrawings = {
    pictures::drawMalePortrait, pictures::drawFemalePortrait, pictures::drawClothedMalePortrait,
    pictures::drawClothedFemalePortrait};

}  // namespace

// Positions count from 0 and paths from 1: position 0 gives "SpinWheel/1" and position 5 gives
// "SpinWheel/6".
std::string wheelPicturePath(int position) {
    return "SpinWheel/" + std::to_string(position + 1);
}

// The model already counts from 1, so it goes into the path unshifted, unlike a wheel position.
std::string portraitPicturePath(int model) {
    return "Characters/" + std::to_string(model);
}

void registerPortraitPictures(engine::Resources& resources) {
    static const pictures::Pictures drawn = [] {
        pictures::Pictures out;
        // Index 0 becomes model 1, the numbering portraitPicturePath expects.
        for (std::size_t i = 0; i < kPortraitDrawings.size(); ++i)
            out.push_back(pictures::iconPicture(portraitPicturePath(static_cast<int>(i) + 1),
                                                kPortraitSide, kPortraitDrawings[i]));
        return out;
    }();
    pictures::addPictures(resources, drawn);
}

void registerPictures(engine::Resources& resources) {
    theme::registerPictures(resources);
    registerItemIconPictures(resources);
    registerPortraitPictures(resources);
    static const pictures::Pictures drawn = [] {
        pictures::Pictures out;
        for (std::size_t i = 0; i < kLoadingDrawings.size(); ++i)
            out.push_back(pictures::fullPicture("Loading/" + std::to_string(i + 1), kLoadingWidth,
                                                kLoadingHeight, kLoadingDrawings[i]));
        for (int i = 0; i < kWheelPictureCount; ++i)
            out.push_back(pictures::iconPicture(wheelPicturePath(i), kWheelPictureSide,
                                                kWheelDrawings[static_cast<std::size_t>(i)]));
        return out;
    }();
    pictures::addPictures(resources, drawn);
}
