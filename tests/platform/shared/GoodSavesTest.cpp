#include "platform/shared/GoodSaves.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "platform/shared/SaveFile.h"

namespace {

using namespace platform;

// The good copies rotate, newest first, three deep; a save the same as the newest copy, an
// empty one or one that loaded damaged is not kept. Slot 1 imports as the save it was.
TEST(GoodSaves, TheLastThreeGoodSavesAreKeptNewestFirst) {
    engine::Log log;
    log.setEcho(false);
    std::map<int, std::string> kept;
    GoodSaveSlots slots;
    slots.read = [&kept](int slot) -> std::optional<std::string> {
        const auto found = kept.find(slot);
        return found == kept.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    slots.write = [&kept](int slot, const std::string& text) {
        kept[slot] = text;
        return true;
    };
    engine::PrefStore prefs(std::make_unique<engine::MemoryPrefBackend>(), log);
    EXPECT_FALSE(keepGoodSave(prefs, slots, "2026-12-25 18:40", log));
    for (int mission = 5; mission <= 9; ++mission) {
        prefs.setInt("Mission", mission);
        EXPECT_TRUE(keepGoodSave(prefs, slots, "2026-12-25 18:40", log));
        EXPECT_FALSE(keepGoodSave(prefs, slots, "2026-12-25 18:40", log));
    }
    ASSERT_EQ(kept.size(), 3u);
    const std::pair<int, int> missions[] = {{1, 9}, {2, 8}, {3, 7}};
    for (const auto& [slot, mission] : missions) {
        engine::PrefStore restored(std::make_unique<engine::MemoryPrefBackend>(), log);
        std::string error;
        ASSERT_TRUE(save_file::import(restored, kept[slot], error)) << error;
        EXPECT_EQ(restored.getInt("Mission"), mission);
    }

    prefs.setInt("Mission", 10);
    prefs.notify({engine::SaveNotice::Kind::Damaged, "settings", 1, 1});
    EXPECT_FALSE(keepGoodSave(prefs, slots, "2026-12-25 18:40", log));
}

}  // namespace
