/*
 * Pins the saved-key table against literal lists, then runs the typed helpers and the new-game
 * deletion on a preference store held in memory. The table tests need no store; the fixture gives
 * each of the others a new one, so nothing written in one test reaches the next. Changing a listed
 * name, type or default fails here, which matters because values already saved are looked up by
 * name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "game/core/SavedKeys.h"

namespace {

struct SavedKeysTest : ::testing::Test {
    // Must stay above prefs, which is built from it: members are initialised in the order they are
    // declared.
    engine::Log log;
    engine::PrefStore prefs{std::make_unique<engine::MemoryPrefBackend>(), log};
};

}  // namespace

TEST(SavedKeysTable, KeysHaveTheirTypesAndDefaults) {
    using saved_keys::Fallback;
    struct Row {
        std::string_view name;
        Fallback expected;
    };
    const std::vector<Row> rows = {
        {"Mission", Fallback(std::int32_t{0})},
        {"TimeOfDay", Fallback(0.3f)},
        {"Volume", Fallback(0.7f)},
        {"sound", Fallback(std::int32_t{0})},
        {"Mode", Fallback("Second")},
        {"PickItemMode", Fallback("Mannual")},
        {"Gender", Fallback("Male")},
        {"Language", Fallback("English")},
        {"MeatTimer", Fallback(0.0f)},
        {"Shelter", Fallback("")},
        {"currentdate", Fallback(std::int32_t{0})},
        {"RewardDate", Fallback(std::int32_t{0})},
        {"Hunger", Fallback(0.0f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        // A missing key stops the test at the assert, before the null entry would be dereferenced;
        // the trace names the row.
        const saved_keys::Entry* entry = saved_keys::find(row.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->fallback, row.expected);  // same type, same value
    }
    EXPECT_EQ(saved_keys::find("mission"), nullptr);  // keys are case-sensitive
    // Adding or removing a key means changing this count too.
    EXPECT_EQ(saved_keys::kTable.size(), 47u);
}

TEST(SavedKeysTable, NewGameDeletesTheTwentyNineProgressKeysInOrder) {
    const std::vector<std::string_view> expected = {
        "AxeCount",    "Mission",   "Clothes1",   "Clothes",    "Shelter",     "Campfire",
        "Tanningrack", "Boat",      "Storagebox", "AxeHave",    "PickAxeHave", "PickAxeCount",
        "BowHave",     "BowCount",  "KnifeHave",  "KnifeCount", "AllCounter",  "DataInventory",
        "DataStorage", "Thirst",    "Health",     "Hunger",     "AppleHelp",   "CoconutHelp",
        "FiberHelp",   "MetalHelp", "StoneHelp",  "WoodHelp",   "LastMission",
    };
    // Comparing vectors checks the order as well as the names, so moving a key within the list
    // fails.
    EXPECT_EQ(std::vector<std::string_view>(saved_keys::kNewGameDeletes.begin(),
                                            saved_keys::kNewGameDeletes.end()),
              expected);
    // A set drops repeats, so two entries with one name would leave it smaller than the table.
    std::set<std::string_view> names;
    for (const auto& e : saved_keys::kTable)
        names.insert(e.name);
    EXPECT_EQ(names.size(), saved_keys::kTable.size()) << "a key is listed twice";
}

TEST_F(SavedKeysTest, NewGameKeepsSettingsAndClearsProgress) {
    // Strings go in whatever the key's type, because this test asks only whether a key is present.
    for (const auto& e : saved_keys::kTable)
        prefs.setString(e.name, "x");
    saved_keys::deleteNewGameKeys(prefs);
    for (const auto& e : saved_keys::kTable) {
        EXPECT_EQ(prefs.hasKey(e.name), !saved_keys::deletedByNewGame(e.name)) << e.name;
    }
    // The loop above takes its expectation from deletedByNewGame itself; these literal names would
    // still catch a setting wrongly added to the deleted keys.
    for (std::string_view kept : {"Language", "Gender", "Mode", "Volume", "sound", "TimeOfDay",
                                  "SpinValue", "Tutorial2", "Privcy"}) {
        EXPECT_TRUE(prefs.hasKey(kept)) << kept;
    }
}

TEST_F(SavedKeysTest, TypedReadsGiveTheDefaultWhileAbsentAndTheValueOnceWritten) {
    EXPECT_EQ(saved_keys::read(prefs, saved_keys::Mission), 0);
    EXPECT_FLOAT_EQ(saved_keys::read(prefs, saved_keys::Volume), 0.7f);
    EXPECT_EQ(saved_keys::read(prefs, saved_keys::Language), "English");
    EXPECT_FALSE(saved_keys::has(prefs, saved_keys::Shelter));

    saved_keys::write(prefs, saved_keys::Mission, 7);
    saved_keys::write(prefs, saved_keys::Volume, 0.25f);
    saved_keys::write(prefs, saved_keys::Shelter, "Done");
    // Reading by the literal name shows that the typed write landed under "Mission" as an integer.
    EXPECT_EQ(prefs.getInt("Mission"), 7);
    EXPECT_FLOAT_EQ(saved_keys::read(prefs, saved_keys::Volume), 0.25f);
    EXPECT_TRUE(saved_keys::has(prefs, saved_keys::Shelter));

    // After erasing, the read returns to the default 0.7, not to the 0.25 written before.
    saved_keys::erase(prefs, saved_keys::Volume);
    EXPECT_FLOAT_EQ(saved_keys::read(prefs, saved_keys::Volume), 0.7f);
}
