/*
 * Maps key codes to names and back through one table built from the key list macro, so a name's
 * position equals its code.
 */
#include "engine/ui/KeyCode.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define TIDEWILD_KEY_NAME(name) #name,
    TIDEWILD_KEY_CODES(TIDEWILD_KEY_NAME)
#undef TIDEWILD_KEY_NAME
};

}  // namespace

std::string_view keyCodeName(KeyCode code) {
    const auto index = static_cast<std::size_t>(code);
    // A code outside the table reads as None.
    return index < kNames.size() ? kNames[index] : kNames[0];
}

KeyCode keyCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
