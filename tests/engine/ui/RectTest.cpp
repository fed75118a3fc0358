/*
 * Checks Rect::overlaps against a fixed square from 0 to 10 on both axes, one table row per
 * relative position and gap.
 */
#include <gtest/gtest.h>

#include "engine/ui/Rect.h"

using engine::Rect;

TEST(Rect, OverlapsWhenSharingAreaOrComingWithinTheGap) {
    const Rect a{{0, 0}, {10, 10}};
    const struct {
        const char* what;
        Rect b;
        // A rectangle starting at x = 14 is 4 units from the square's edge, so gap 5 overlaps and
        // gap 0 does not.
        float gap;
        bool overlaps;
    } cases[] = {
        {"crossing a corner", {{8, 8}, {10, 10}}, 0, true},
        {"inside", {{2, 2}, {2, 2}}, 0, true},
        {"sharing an edge", {{10, 0}, {5, 10}}, 0, false},
        {"apart", {{14, 0}, {5, 10}}, 0, false},
        {"apart but within the gap", {{14, 0}, {5, 10}}, 5, true},
        {"side by side, one above", {{0, -6}, {10, 5}}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(a.overlaps(c.b, c.gap), c.overlaps);
        EXPECT_EQ(c.b.overlaps(a, c.gap), c.overlaps);
    }
}
