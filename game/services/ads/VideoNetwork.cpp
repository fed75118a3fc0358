/*
 * Picks the advertising network by name; callers receive a working object either way, never null.
 */
#include "game/services/ads/VideoNetwork.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/services/ads/HouseVideoNetwork.h"
#include "game/services/ads/NoVideoNetwork.h"

std::unique_ptr<VideoNetwork> makeVideoNetwork(std::string_view name, engine::Engine& engine) {
    if (name == "house")
        return std::make_unique<HouseVideoNetwork>(engine);
    // "none" gets the silent network without a log line; other unmatched names are logged first.
    if (name != "none")
        engine.log().error("ADS", "unknown ad network \"" + std::string(name) + "\"; none is used");
    return std::make_unique<NoVideoNetwork>();
}
