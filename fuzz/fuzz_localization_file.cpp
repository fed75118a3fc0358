// Language files are data that translators edit by hand: reading one must never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/services/localization/LocalizationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEcho(false);
    readLocalizationFile(std::string_view(reinterpret_cast<const char*>(data), size), log);
    return 0;
}
