/*
 * Checks that generators with equal seeds stay in step and that drawn numbers keep to the range
 * asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    // One difference in 100 draws is enough, since two seeds may give the same number now and
    // then.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);

    struct Case {
        int min, maxExclusive;
    };
    // An empty or reversed range returns its minimum: 7..7 gives 7 and 9..3 gives 9.
    for (const Case r : {Case{1, 5}, Case{-3, 2}, Case{0, 1}, Case{7, 7}, Case{9, 3}}) {
        bool sawMin = false;
        for (int i = 0; i < 500; ++i) {
            const int v = a.range(r.min, r.maxExclusive);
            if (r.maxExclusive <= r.min) {
                EXPECT_EQ(v, r.min);
                continue;
            }
            EXPECT_GE(v, r.min);
            EXPECT_LT(v, r.maxExclusive);
            sawMin |= v == r.min;
        }
        if (r.maxExclusive > r.min) {
            EXPECT_TRUE(sawMin) << r.min << ".." << r.maxExclusive;
        }
    }
    for (int i = 0; i < 500; ++i) {
        const float f = a.range(0.5f, 2.0f);
        EXPECT_GE(f, 0.5f);
        // The float range may return its upper bound, whereas the integer range excludes it.
        EXPECT_LE(f, 2.0f);
    }
}
