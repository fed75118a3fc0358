/*
 * Checks the player options stored as integers in a preference store. Writing moves a value to the
 * nearest allowed one, while reading refuses a stored value that is not allowed, logs it, removes
 * the key and gives the default. The peek function gives the same default but leaves the store and
 * the log as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "game/core/PlayerOptions.h"
#include "game/core/SavedKeys.h"

namespace {

namespace opt = player_options;

// The log is declared first because members are built in order and prefs is given the log. The
// backend keeps everything in memory, so tests leave nothing behind.
struct PlayerOptionsTest : ::testing::Test {
    engine::Log log;
    engine::PrefStore prefs{std::make_unique<engine::MemoryPrefBackend>(), log};
};

TEST_F(PlayerOptionsTest, EachOptionKeepsWhatIsWrittenAndTakesTheNearestAllowedValue) {
    struct Row {
        opt::Option option;
        int written, read;
    };
    // Columns are the value written and the value read back. A TextSize of 130 becomes 125 and 900
    // becomes 200; an opacity of 10 is raised to 40, and a switch given 5 ends at 1.
    const std::vector<Row> rows = {
        {opt::TextSize, 150, 150},     {opt::TextSize, 130, 125},
        {opt::TextSize, 900, 200},     {opt::LeftHanded, 1, 1},
        {opt::ControlSize, 120, 120},  {opt::ControlSize, 90, 100},
        {opt::ControlOpacity, 10, 40}, {opt::LookSensitivity, 250, 250},
        {opt::InvertLook, 1, 1},       {opt::EffectsVolume, 0, 0},
        {opt::HighContrast, 1, 1},     {opt::BrightNights, 1, 1},
        {opt::ReducedMotion, 1, 1},    {opt::HoldToAct, 5, 1},
    };
    for (const Row& row : rows) {
        opt::write(prefs, row.option, row.written);
        EXPECT_EQ(opt::read(prefs, log, row.option), row.read) << row.option.key.name;
    }
}

TEST_F(PlayerOptionsTest, AbsentOptionsReadTheirDefaults) {
    for (const opt::Option& option : opt::kAll)
        EXPECT_EQ(opt::read(prefs, log, option), option.key.fallback) << option.key.name;
    EXPECT_EQ(opt::read(prefs, log, opt::EffectsVolume), 70);
    // The share is the percentage as a fraction, so the default of 100 gives 1.0.
    EXPECT_FLOAT_EQ(opt::share(prefs, log, opt::TextSize), 1.0f);
}

TEST_F(PlayerOptionsTest, ABadStoredValueIsLoggedSetAsideAndReadAsTheDefault) {
    std::vector<std::string> lines;
    log.setSink([&lines](const engine::LogEntry& entry) {
        lines.push_back(entry.module + ": " + entry.message);
    });
    // Set straight in the store, past the rounding in write, so 130 stays as it is and must be
    // refused on reading. The second value has the wrong type altogether.
    prefs.setInt("TextSize", 130);
    prefs.setString("ControlOpacity", "half");
    EXPECT_EQ(opt::peek(prefs, opt::TextSize), 100);  // the renderer's read changes nothing
    EXPECT_TRUE(prefs.hasKey("TextSize"));
    EXPECT_EQ(opt::read(prefs, log, opt::TextSize), 100);
    EXPECT_EQ(opt::read(prefs, log, opt::ControlOpacity), 100);
    EXPECT_FALSE(prefs.hasKey("TextSize"));
    EXPECT_FALSE(prefs.hasKey("ControlOpacity"));
    // Two bad values give two lines, so the earlier peek logged nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("OPTIONS: TextSize", 0), 0u) << lines[0];
}

TEST_F(PlayerOptionsTest, ANewGameKeepsTheOptions) {
    for (const opt::Option& option : opt::kAll)
        opt::write(prefs, option, option.most);
    // Starting a new game deletes saved keys from the same store, so an option key added to that
    // deletion would lose the player's setting here.
    saved_keys::deleteNewGameKeys(prefs);
    for (const opt::Option& option : opt::kAll)
        EXPECT_EQ(opt::read(prefs, log, option), option.most) << option.key.name;
}

}  // namespace
