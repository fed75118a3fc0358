#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LocalClock.h"
#include "engine/ui/ScreenScale.h"

// What the command line asked for.
struct Options {
    bool headless = false;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::uint64_t seed = 1;
    double maxSeconds = 10;
    // Whether --max-seconds was given; the autoplay has a longer limit of its own otherwise.
    bool maxSecondsGiven = false;
    // The game plays itself to the end (--autoplay, and the default without a script).
    bool autoplay = false;
    // A scenario script to play (docs/scenarios.md); without one the game runs by itself.
    std::optional<std::filesystem::path> script;
    // The screen the interface is laid out for (--screen WxH[@R]: points and pixel ratio).
    engine::ScreenShape screen;
    // After the script (or the first-run screen alone), one frame drawn offscreen for the
    // screen, in its pixels, and written as a PNG file (--screenshot FILE).
    std::optional<std::filesystem::path> screenshot;
    // Prints the whole settings store as one JSON object, the last line of any run.
    bool dumpPrefs = false;
    // The local clock starts at this moment and runs with the game (--clock YYYY-MM-DDTHH:MM:SS).
    std::optional<engine::LocalDateTime> clock;
    // Writes the whole save to this file and exits (--export FILE).
    std::optional<std::filesystem::path> exportFile;
    // Replaces the whole save with this file's, once it reads as a sound save, and exits
    // (--import FILE).
    std::optional<std::filesystem::path> importFile;
    // Overrides the network reachability the platform reports (--network, or TIDEWILD_NETWORK).
    std::optional<bool> network;
};

// Parses the arguments after the program name, over the settings taken from the environment;
// an error message when they are off.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
