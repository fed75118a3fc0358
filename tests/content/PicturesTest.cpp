#include <string>

#include "content/scenes/Pictures.h"
#include "game/core/ItemAssets.h"
#include "game/core/ItemDataBaseList.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using PicturesTest = GamePlayFixture;

}  // namespace

// An item without its picture shows an empty slot in every panel.
TEST_F(PicturesTest, EveryShippedItemHasItsIcon) {
    registerItemAssets(engine);
    const auto items = engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
    ASSERT_TRUE(items);
    ASSERT_FALSE(items->itemList.empty());
    for (const auto& item : items->itemList) {
        SCOPED_TRACE(item->itemName);
        ASSERT_NE(item->itemIcon, nullptr) << item->itemIconPath;
        EXPECT_EQ(item->itemIconPath, "Icons/" + item->itemName);
    }
}

// The sunset's glitter on the sea lies where the menu's loading plate begins: drawn as one
// stroke it read as an empty bar on the plate, so it is broken like the waves.
TEST(LoadingPictures, TheSunsetsGlitterIsBrokenStrokes) {
    const auto sunset = loadingPictureAtWidth("Loading/3", 256);
    ASSERT_NE(sunset, nullptr);
    ASSERT_EQ(sunset->width, 256);
    constexpr int kRow = 87;
    const auto red = [&](int x) { return sunset->rgba[(kRow * sunset->width + x) * 4]; };
    // Bright strokes over the darker sea: count where a stroke starts along the row.
    int strokes = 0;
    bool inStroke = false;
    for (int x = 90; x < 166; ++x) {
        const bool bright = red(x) > 160;
        strokes += bright && !inStroke;
        inStroke = bright;
    }
    EXPECT_EQ(strokes, 3);
}
