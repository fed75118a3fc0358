/*
 * Drives the autosave with made-up times and looks in a memory backend to see when changed
 * settings arrive there.
 */
#include "platform/shared/Autosave.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

// Changes become durable once the interval has passed since the first tick, and again for the
// changes after that.
TEST(AutosaveTest, SavesChangesOncePerInterval) {
    engine::Log log;
    auto backend = std::make_unique<engine::MemoryPrefBackend>();
    // The store takes ownership of the backend, so this plain pointer is good only while prefs
    // lives.
    auto* stored = backend.get();
    engine::PrefStore prefs(std::move(backend), log);
    platform::Autosave autosave;
    const double start = 1000;
    // Nothing has changed yet; this tick only sets the time the interval is counted from.
    autosave.tick(prefs, start);
    prefs.setInt("Mission", 6);
    autosave.tick(prefs, start + platform::Autosave::kIntervalSeconds - 0.1);
    EXPECT_TRUE(stored->stored.empty());
    autosave.tick(prefs, start + platform::Autosave::kIntervalSeconds);
    EXPECT_EQ(std::get<std::int32_t>(stored->stored.at("Mission")), 6);
    prefs.setInt("Mission", 7);
    // One second after a save is too soon for the next, so the backend still holds 6.
    autosave.tick(prefs, start + platform::Autosave::kIntervalSeconds + 1);
    EXPECT_EQ(std::get<std::int32_t>(stored->stored.at("Mission")), 6);
    autosave.tick(prefs, start + 2 * platform::Autosave::kIntervalSeconds);
    EXPECT_EQ(std::get<std::int32_t>(stored->stored.at("Mission")), 7);
}

}  // namespace
