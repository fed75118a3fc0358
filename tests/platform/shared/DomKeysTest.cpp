/*
 * Checks a table of browser key codes against the engine keys they should give, with None for
 * codes that have no match.
 */
#include "platform/shared/DomKeys.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

TEST(DomKeysTest, BrowserKeyCodesMapToTheEngineKeys) {
    const struct {
        const char* code;
        KeyCode key;
    } cases[] = {
        {"KeyW", KeyCode::W},
        {"Digit6", KeyCode::Alpha6},
        {"Space", KeyCode::Space},
        {"Escape", KeyCode::Escape},
        {"Tab", KeyCode::Tab},
        {"Enter", KeyCode::Return},
        {"ShiftLeft", KeyCode::LeftShift},
        {"ArrowUp", KeyCode::UpArrow},
        {"F12", KeyCode::F12},
        {"Backquote", KeyCode::BackQuote},
        // Names the engine uses for its own keys are not browser codes.
        {"Alpha1", KeyCode::None},
        {"Mouse0", KeyCode::None},
        {"KeyWW", KeyCode::None},
        {"NumLock", KeyCode::None},
        {"", KeyCode::None},
    };
    // The code is printed on failure because the loop has one expectation for the whole table, and
    // the line alone would not tell which entry broke.
    for (const auto& c : cases)
        EXPECT_EQ(platform::keyCodeForDomCode(c.code), c.key) << c.code;
}

}  // namespace
