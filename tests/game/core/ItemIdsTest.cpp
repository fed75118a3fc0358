#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/ItemAssets.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/ItemIds.h"
#include "tests/support/ShippedAssets.h"

namespace {

// The ids the rules name are those of the shipped item database, under the same names.
TEST(ItemIds, AreTheItemDatabasesIdsAndNames) {
    engine::Engine engine;
    engine.log().setEcho(false);
    useShippedAssets(engine);
    registerItemAssets(engine);
    const auto database = engine.resources().loadData<ItemDataBaseList>("ItemDatabase");
    ASSERT_NE(database, nullptr);
    for (const items::ItemId& named : items::kNamed) {
        const auto item = database->getItemByID(named.id);
        ASSERT_NE(item, nullptr) << named.name;
        EXPECT_EQ(item->itemName, named.name) << named.id;
        EXPECT_EQ(items::idOf(named.name), named.id);
    }
    EXPECT_EQ(items::idOf("Hammer"), 0);
}

}  // namespace
