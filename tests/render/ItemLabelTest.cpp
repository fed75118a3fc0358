#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "game/inventory/PickUpItem.h"
#include "game/services/localization/LocalizationManager.h"
#include "render/ItemLabel.h"
#include "tests/support/ShippedAssets.h"

namespace {

// The plate over the nearest item in reach names it in the loaded language, and follows a change
// of language with no new pick-up; an item no language knows keeps its own name.
TEST(ItemLabel, TheNearestItemIsNamedInTheLoadedLanguage) {
    engine::resetClassValues();
    engine::Engine engine;
    engine.log().setEcho(false);
    useShippedAssets(engine);
    PickUpItem* near = nullptr;
    PickUpItem* far = nullptr;
    engine.registerScene("World", [&](engine::Scene& scene) {
        scene.createObject("LocalizationManager").add<LocalizationManager>();
        auto lying = [&](const char* name, float distance) {
            PickUpItem& item = scene.createObject(name).add<PickUpItem>();
            item.item = std::make_shared<Item>();
            item.item->itemName = name;
            item.distance = distance;
            return &item;
        };
        far = lying("Stone", 3.5f);
        near = lying("Wood", 1.5f);
        lying("Apple", PickUpItem::kButtonHideDistance + 1);  // out of reach
    });
    ASSERT_TRUE(engine.loadScene("World"));
    LocalizationManager& language = *LocalizationManager::instance;

    language.LoadLocalizedText("Chinese");
    EXPECT_EQ(render::itemInReach(engine)->name, "木头");
    language.LoadLocalizedText("English");
    EXPECT_EQ(render::itemInReach(engine)->name, "Wood");

    near->item->itemName = "NoSuchThing";
    EXPECT_EQ(render::itemInReach(engine)->name, "NoSuchThing");
    near->distance = far->distance = PickUpItem::kButtonHideDistance + 1;
    EXPECT_FALSE(render::itemInReach(engine));
}

}  // namespace
