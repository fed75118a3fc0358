#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CallbackList.h"

namespace {

// Callbacks run in subscription order; one subscribed during a raise waits for the next, one
// removed during a raise is skipped at once.
TEST(CallbackList, ChangesDuringARaiseTakeEffectSafely) {
    engine::CallbackList<int> list;
    std::vector<int> calls;
    engine::CallbackList<int>::Subscription second = 0;
    list.subscribe([&](int value) {
        calls.push_back(value);
        list.unsubscribe(second);
        list.subscribe([&](int later) { calls.push_back(100 + later); });
    });
    second = list.subscribe([&](int value) { calls.push_back(-value); });
    list.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    list.raise(2);
    // The first callback subscribes another copy each time; only the one from the first raise
    // is old enough to run.
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
