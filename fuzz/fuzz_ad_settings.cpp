// The ad settings are a text file beside the game: reading one must never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/services/ads/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    readAdSettings(std::string_view(reinterpret_cast<const char*>(data), size), log);
    return 0;
}
