#include <string>
#include <vector>

#include "engine/ui/GridLayout.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// An inventory's slot container: 5 x 5 cells of 50 with spacing 5, paddings left and right 10,
// top 35 and bottom 10, sized to exactly five columns (5 * 50 + 4 * 5 + 10 + 10 = 290 wide).
struct GridLayoutTest : UiFixture {
    GridLayoutTest() {
        container = &box(*canvas, "Slots", {100, 100}, {290, 400}, false);
        grid = &container->add<GridLayout>();
        grid->setCellSize({50, 50});
        grid->setSpacing({5, 5});
        grid->setPaddingLeft(10);
        grid->setPaddingRight(10);
        grid->setPaddingTop(35);
        grid->setPaddingBottom(10);
        for (int i = 1; i <= 25; ++i) {
            Object& slot = createRectChild(*container, std::to_string(i));
            slot.add<Image>();
            slots.push_back(&slot);
        }
    }
    // Screen rectangle of grid cell `cell` (from 0): the container's top-left is (100, 500).
    static Rect expectedCell(int cell) {
        const float left = 100 + 10 + static_cast<float>(cell % 5) * 55;
        const float top = 500 - 35 - static_cast<float>(cell / 5) * 55;
        return {{left, top - 50}, {50, 50}};
    }
    Object* container = nullptr;
    GridLayout* grid = nullptr;
    std::vector<Object*> slots;
};

}  // namespace

TEST_F(GridLayoutTest, FillsRowsFromTheTopLeftInsideThePaddings) {
    EXPECT_EQ(grid->columnCount(290), 5);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(slots[i]->get<RectTransform>()->screenRect(), expectedCell(i)) << "slot " << i;
    }
    EXPECT_FLOAT_EQ(grid->preferredHeight(290), 35 + 10 + 5 * 50 + 4 * 5);
}

TEST_F(GridLayoutTest, InactiveChildrenTakeNoCell) {
    slots[2]->setActive(false);
    EXPECT_EQ(slots[3]->get<RectTransform>()->screenRect(), expectedCell(2));
    EXPECT_EQ(slots[24]->get<RectTransform>()->screenRect(), expectedCell(23));
    // The hit test places children the same way.
    EXPECT_EQ(nameOf(events->raycast(expectedCell(2).center())), "4");
    EXPECT_EQ(events->raycast(expectedCell(24).center()), nullptr);

    for (int i = 20; i < 25; ++i)
        slots[i]->setActive(false);
    EXPECT_FLOAT_EQ(grid->preferredHeight(290), 35 + 10 + 4 * 50 + 3 * 5);
}

TEST_F(GridLayoutTest, ColumnsFollowTheContainerWidth) {
    container->get<RectTransform>()->setSizeDelta({289, 400});  // one pixel short of five
    EXPECT_EQ(grid->columnCount(289), 4);
    // The fifth slot starts the second row: left padding, one row and one gap down.
    EXPECT_EQ(slots[4]->get<RectTransform>()->screenRect(),
              (Rect{{110, 500 - 35 - 55 - 50}, {50, 50}}));
    EXPECT_EQ(grid->columnCount(10), 1);  // never fewer than one column
}
