// The scenario script reader on any text: it reads the steps or names a line it cannot read,
// and never crashes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        if (error->line < 1 || error->message.empty())
            std::abort();
    }
    return 0;
}
