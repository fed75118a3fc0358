/*
 * Checks that each picture path the game asks for gives a sprite of the expected size with
 * something drawn on it. The expected list is built from the game's own tables and item database
 * where they exist, so new entries there are covered without touching the test. The providers must
 * be registered first, as the list itself loads the database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Pictures.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "engine/core/Engine.h"
#include "game/core/ItemAssets.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/MissionTable.h"
#include "tests/support/ShippedAssets.h"

namespace {

struct ExpectedPicture {
    std::string path;
    int width, height;
};

// Every picture path the game loads, with the size it is drawn at.
std::vector<ExpectedPicture> picturesTheGameLoads(engine::Engine& engine) {
    std::vector<ExpectedPicture> expected;
    // Loading and character pictures are numbered from 1, wheel pictures from 0.
    for (int i = 1; i <= 5; ++i)
        expected.push_back({"Loading/" + std::to_string(i), 256, 144});
    for (int i = 0; i < kWheelPictureCount; ++i)
        expected.push_back({wheelPicturePath(i), 128, 128});
    for (int i = 1; i <= 4; ++i)
        expected.push_back({"Characters/" + std::to_string(i), 128, 128});
    for (const ResourceHelp& help : kResourceHelp)
        expected.push_back({"Hints/" + std::string(help.entry), 128, 128});
    const auto items = engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
    // EXPECT is used because the function returns a value; without a database the list simply
    // lacks the icons and the other pictures are still checked.
    EXPECT_TRUE(items && !items->itemList.empty()) << "the item database did not load";
    if (items) {
        for (const auto& item : items->itemList)
            expected.push_back({item->itemIconPath, 64, 64});
    }
    return expected;
}

}  // namespace

// A missing or blank picture shows as an empty widget; a single colour means the drawing failed.
TEST(PictureRegistryTest, EveryLoadedPathHasADrawnPictureOfItsSize) {
    engine::Engine engine;
    engine.log().setEcho(false);
    useShippedAssets(engine);
    registerPictures(engine.resources());
    registerGamePlayPictures(engine.resources());
    registerItemAssets(engine);

    for (const ExpectedPicture& picture : picturesTheGameLoads(engine)) {
        SCOPED_TRACE(picture.path);
        const auto sprite = engine.resources().loadSprite(picture.path);
        // Ends the whole test, so pictures after the first missing one are not looked at.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->width, picture.width);
        EXPECT_EQ(sprite->height, picture.height);
        // The loop below reads four bytes per pixel and relies on this length; a 64 by 64 icon has
        // 16384 bytes.
        ASSERT_EQ(sprite->rgba.size(),
                  static_cast<std::size_t>(picture.width * picture.height * 4));
        int opaque = 0;
        bool varied = false;
        for (std::size_t i = 0; i < sprite->rgba.size(); i += 4) {
            opaque += sprite->rgba[i + 3] == 255;
            // Each channel is compared with the same channel of the first pixel. Alpha counts too,
            // so a single colour on a clear background is varied.
            for (std::size_t k = 0; k < 4; ++k)
                varied = varied || sprite->rgba[i + k] != sprite->rgba[k];
        }
        // More than a twentieth must be fully opaque: for a 64 by 64 icon 4096 / 20 gives 204, so
        // at least 205 pixels.
        EXPECT_GT(opaque, picture.width * picture.height / 20) << "mostly blank";
        EXPECT_TRUE(varied) << "one plain colour";
    }
}
