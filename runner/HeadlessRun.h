#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "engine/ui/ScreenScale.h"

namespace engine {
class Engine;
}

// The most seconds a run or one wait may take: longer than any run, and small enough to count
// in frames without overflow.
inline constexpr double kMostSeconds = 1e7;
// The largest script read; far above any real one, so a device or a huge file is refused.
inline constexpr std::uintmax_t kMostScriptBytes = 4u << 20;

// A headless run of the game: the first-run screen, then whatever the script does.
struct HeadlessRun {
    // Without a script the game runs by itself until maxSeconds.
    std::optional<std::filesystem::path> script;
    // Seconds of play (frames of 1/60 s) the run may take, above 0 and at most kMostSeconds;
    // past them it fails.
    double maxSeconds = 10;
    // The screen the interface is laid out for; taps land at its points.
    engine::ScreenShape screen;
};

// How a run ends, as the program's exit status.
enum RunExit : int { kRunPassed = 0, kRunFailed = 1, kScriptMalformed = 2 };

// Registers the scenes, plays the run and saves the settings store. Dumps and the run's report
// go to `out`; failures (a failed expectation, a step that could not be done, a malformed
// script with its line number) to `err`.
int playHeadless(engine::Engine& engine, const HeadlessRun& run, std::ostream& out,
                 std::ostream& err);
// The same with the script's text given.
int playScript(engine::Engine& engine, std::string_view scriptText, const HeadlessRun& run,
               std::ostream& out, std::ostream& err);
