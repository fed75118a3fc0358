#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class Log;
}  // namespace engine

// Which ad networks the build uses and the identifiers they are given. Read from the data asset
// at kPath (the text asset of the same path, assets/Settings/Ads.txt), once for the run.
// Without the file every network is "none": a build that names no network shows no ads.
struct AdSettings {
    static constexpr std::string_view kPath = "Settings/Ads";

    // "none" or "house".
    std::string videoNetwork = "none";
    // Given to the video network when the game initialises it.
    std::string gameId;
    // The network whose rewarded video also counts as ready; "none" or "house".
    std::string secondNetwork = "none";
    std::string secondNetworkId;
    std::string bannerId;
    std::string interstitialId;
};

// The file holds "name = value" lines; blank lines and lines starting with '#' are skipped. A
// line that is not of that form, an unknown name or a value with control characters is logged
// and leaves its setting at the default.
AdSettings readAdSettings(std::string_view text, engine::Log& log);

// Registers the data asset at AdSettings::kPath; a missing file is logged and gives the defaults.
void registerAdSettings(engine::Engine& engine);
