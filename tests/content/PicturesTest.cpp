#include <string>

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
