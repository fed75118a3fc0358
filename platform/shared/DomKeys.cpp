#include "platform/shared/DomKeys.h"

#include <string>
#include <utility>

namespace platform {

namespace {

using engine::KeyCode;

// The codes whose names differ from the engine's; letters, digits and F-keys follow a pattern.
constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
    {"Enter", KeyCode::Return},
    {"NumpadEnter", KeyCode::Return},
    {"ArrowUp", KeyCode::UpArrow},
    {"ArrowDown", KeyCode::DownArrow},
    {"ArrowLeft", KeyCode::LeftArrow},
    {"ArrowRight", KeyCode::RightArrow},
    {"ShiftLeft", KeyCode::LeftShift},
    {"ShiftRight", KeyCode::RightShift},
    {"ControlLeft", KeyCode::LeftControl},
    {"ControlRight", KeyCode::RightControl},
    {"AltLeft", KeyCode::LeftAlt},
    {"AltRight", KeyCode::RightAlt},
    {"Equal", KeyCode::Equals},
    {"BracketLeft", KeyCode::LeftBracket},
    {"BracketRight", KeyCode::RightBracket},
    {"Backquote", KeyCode::BackQuote},
};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

engine::KeyCode keyCodeForDomCode(std::string_view code) {
    for (const auto& [dom, key] : kNamedKeys) {
        if (dom == code)
            return key;
    }
    if (startsWith(code, "Key") && code.size() == 4)
        return engine::keyCodeFromName(code.substr(3));
    if (startsWith(code, "Digit") && code.size() == 6)
        return engine::keyCodeFromName("Alpha" + std::string(code.substr(5)));
    // Escape, Tab, Space, Backspace, Delete, Home, F1..F12, Minus, Comma and the like share the
    // engine's names; anything else is None.
    const KeyCode same = engine::keyCodeFromName(code);
    return startsWith(code, "Mouse") || startsWith(code, "Alpha") ? KeyCode::None : same;
}

}  // namespace platform
