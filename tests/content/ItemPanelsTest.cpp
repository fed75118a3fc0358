// The main inventory on the phone's canvas as the backpack rules grow it: the largest grid
// stays between the tabs on its right and the hotbar below it.
#include <gtest/gtest.h>

#include "engine/ui/ScreenScale.h"
#include "tests/content/GamePlayFixture.h"

namespace {

// The child of that name, or nothing.
const engine::Object* childNamed(const engine::Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->name() == name)
            return parent.child(i);
    return nullptr;
}

engine::Rect rectOf(const engine::Object* object) {
    EXPECT_NE(object, nullptr);
    const auto rect = object ? object->get<engine::RectTransform>()->screenRect() : std::nullopt;
    return rect.value_or(engine::Rect{});
}

using ItemPanels = GamePlayFixture;

TEST_F(ItemPanels, TheLargestBackpackGrowsTheGridLeftClearOfTheTabsAndTheHotbar) {
    load();
    engine::fitCanvasesToScreen(engine, engine::kDesignScreen);
    controller().ActiveInventoryDlg();
    frames(2);
    const engine::Object& panel = named("Panel - Inventory(Clone)");
    const float rightEdge = rectOf(childNamed(panel, "Background")).max().x;
    // What the backpack rules do for 24 slots.
    Inventory& main = *panel.get<Inventory>();
    main.width = 6;
    main.height = 4;
    main.updateSlotAmount();
    main.adjustInventorySize();
    frames(2);

    EXPECT_FLOAT_EQ(rectOf(childNamed(panel, "Background")).max().x, rightEdge);
    const engine::Rect tabs = rectOf(&named("Tabs"));
    const engine::Rect hotbar = rectOf(&named("Hotbar"));
    const engine::Object* slots = childNamed(panel, "Slots - Inventory");
    ASSERT_NE(slots, nullptr);
    for (const engine::Object* part :
         {childNamed(*slots, "1"), childNamed(*slots, "6"), childNamed(*slots, "19"),
          childNamed(*slots, "24"), childNamed(panel, "UseButton"),
          childNamed(panel, "DeleteButton"), childNamed(panel, "CloseButton")}) {
        const engine::Rect rect = rectOf(part);
        SCOPED_TRACE(part ? part->name() : "missing");
        EXPECT_LE(rect.max().x, tabs.min.x);
        EXPECT_GE(rect.min.y, hotbar.max().y);
        EXPECT_GE(rect.min.x, 0);
    }
}

}  // namespace
