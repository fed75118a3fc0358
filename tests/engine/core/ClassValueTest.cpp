/*
 * Checks that static class values enter one shared registry and that a single reset call puts them
 * back to their declared start values. The values live as long as the process and both tests
 * change them, so each test resets before it relies on a start value.
 */
#include "engine/core/ClassValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/CallbackList.h"

namespace {

struct Holder {
    inline static engine::ClassValue<int> count = 3;
    inline static engine::ClassValue<std::string> name = std::string("start");
    inline static engine::ClassValue<engine::CallbackList<>> changed;
};

// Compares addresses, so the very entry must be listed, not just one holding an equal value.
bool registered(const engine::ClassValueEntry& entry) {
    const auto& all = engine::registeredClassValues();
    return std::find(all.begin(), all.end(), &entry) != all.end();
}

}  // namespace

TEST(ClassValueTest, ValuesFromAnyFileRegisterAndReadAsTheirType) {
    EXPECT_TRUE(registered(Holder::count));
    EXPECT_TRUE(registered(Holder::name));
    EXPECT_TRUE(registered(Holder::changed));
    engine::resetClassValues();
    ++Holder::count;
    Holder::name += " changed";
    EXPECT_EQ(Holder::count, 4);
    EXPECT_EQ(Holder::name.size(), std::string("start changed").size());
}

TEST(ClassValueTest, ResetPutsBackTheDeclaredStartValue) {
    Holder::count = 10;
    Holder::name = "other";
    int raised = 0;
    Holder::changed.subscribe([&] { ++raised; });
    engine::resetClassValues();
    EXPECT_EQ(Holder::count, 3);
    EXPECT_EQ(static_cast<const std::string&>(Holder::name), "start");
    EXPECT_TRUE(Holder::changed.empty());
    // Reset has dropped the subscriber, so this raise reaches nobody and the count stays 0.
    Holder::changed.raise();
    EXPECT_EQ(raised, 0);
}
