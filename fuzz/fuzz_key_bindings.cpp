// The key bindings are an asset file anyone may edit: reading them must never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/ItemAssetReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    readInputManager(std::string_view(reinterpret_cast<const char*>(data), size), log);
    return 0;
}
