#include <gtest/gtest.h>

#include "render/TextLayout.h"

namespace {

// Every character 10 wide with an 8-high box on the baseline, baked at 10 pixels.
class MonoFont final : public render::GlyphSource {
public:
    const render::Glyph* glyph(char32_t c) const override {
        if (c == U'#')
            return nullptr;  // a character the font lacks
        const bool space = c == U' ' || c == U'\u00A0' || c == U'\u202F';
        return space ? &space_ : &letter_;
    }
    float bakedSize() const override { return 10; }
    float ascent() const override { return 8; }

private:
    render::Glyph letter_{0, 0, 8, 8, 10, {0, 0}, {1, 1}};
    render::Glyph space_{0, 0, 0, 0, 10, {}, {}};
};

const MonoFont kFont;

std::vector<render::GlyphQuad> layout(std::string_view text, float width,
                                      engine::TextAlignment alignment, float height = 100) {
    return render::layoutText(text, {{0, 0}, {width, height}}, 10, alignment, kFont);
}

TEST(Utf8, DecodesEveryLengthAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"a\u00E9\u4E2D\U0001F600"},
        {"\xE1\xBA\xBF!", U"\u1EBF!"},    // Vietnamese
        {"x\xC3", U"x\uFFFD"},            // cut short at the end
        {"\x80y", U"\uFFFDy"},            // stray continuation byte
        {"\xE4\xB8z", U"\uFFFD\uFFFDz"},  // three-byte lead with one follower
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::decodeUtf8(c.text), c.expected) << c.text;
}

TEST(TextLayout, AlignmentPlacesTheBlockInItsRectangle) {
    struct Case {
        engine::TextAlignment alignment;
        float left;         // first glyph's left edge
        float baselineTop;  // first glyph's top edge
    };
    // "ab" is 20 wide in a 100 × 100 box; a line is 11.5 high with the glyph 8 high.
    const Case cases[] = {
        {engine::TextAlignment::UpperLeft, 0, 100 - 0.75f},
        {engine::TextAlignment::MiddleCenter, 40, 50 + 5.75f - 0.75f},
        {engine::TextAlignment::LowerRight, 80, 11.5f - 0.75f},
    };
    for (const Case& c : cases) {
        const auto quads = layout("ab", 100, c.alignment);
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_FLOAT_EQ(quads[0].screen.min.x, c.left);
        EXPECT_NEAR(quads[0].screen.max().y, c.baselineTop, 1e-4f);
        EXPECT_FLOAT_EQ(quads[1].screen.min.x, c.left + 10);
    }
}

TEST(TextLayout, LinesBreakAtSpacesAtLineFeedsAndInsideWordsTooLongForTheWidth) {
    struct Case {
        std::string text;
        float width;
        std::vector<float> lefts;  // left edge of each drawn glyph, line by line
        std::vector<int> lines;    // the line of each drawn glyph
    };
    const Case cases[] = {
        {"ab cd", 45, {0, 10, 0, 10}, {0, 0, 1, 1}},
        {"ab\ncd", 100, {0, 10, 0, 10}, {0, 0, 1, 1}},
        // A word as wide as the line moves down whole.
        {"ab cdefg hi", 50, {0, 10, 0, 10, 20, 30, 40, 0, 10}, {0, 0, 1, 1, 1, 1, 1, 2, 2}},
        {"abcde", 30, {0, 10, 20, 0, 10}, {0, 0, 0, 1, 1}},  // no space, as in Chinese
        {"a#b", 100, {0, 10}, {0, 0}},                       // a missing glyph takes no room
        // French keeps its colon, question and exclamation marks on the word before them.
        {"ab\u00A0: cd", 45, {0, 10, 30, 0, 10}, {0, 0, 0, 1, 1}},
        {"ab\u202F! cd", 45, {0, 10, 30, 0, 10}, {0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const auto quads = layout(c.text, c.width, engine::TextAlignment::UpperLeft);
        ASSERT_EQ(quads.size(), c.lefts.size()) << c.text;
        const float firstTop = quads[0].screen.max().y;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            EXPECT_FLOAT_EQ(quads[i].screen.min.x, c.lefts[i]) << c.text << " glyph " << i;
            EXPECT_NEAR(firstTop - quads[i].screen.max().y, 11.5f * static_cast<float>(c.lines[i]),
                        1e-4f)
                << c.text << " glyph " << i;
        }
    }
}

// A box 5 wide and 15 high: the first line's glyph loses its right 3/8, the second line keeps the
// top 2.75 of its 8, the third line is gone; the texture is cut with the glyph.
TEST(TextLayout, TextOverflowingItsRectangleIsCutAtItsEdges) {
    const auto quads = layout("a\nb\nc", 5, engine::TextAlignment::UpperLeft, 15);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].screen.size.x, 5);
    EXPECT_FLOAT_EQ(quads[0].uvMax.x, 5.0f / 8);
    EXPECT_FLOAT_EQ(quads[0].uvMax.y, 1);
    EXPECT_FLOAT_EQ(quads[1].screen.min.y, 0);
    EXPECT_NEAR(quads[1].screen.size.y, 2.75f, 1e-4f);
    EXPECT_FLOAT_EQ(quads[1].uvMin.y, 0);
    EXPECT_NEAR(quads[1].uvMax.y, 2.75f / 8, 1e-4f);
}

// Mono letters are `size` wide at text size `size`; a line is 1.15 sizes tall.
TEST(TextLayout, ALargerSizeShrinksUntilTheTextStandsInItsRectangle) {
    struct Case {
        const char* what;
        std::string_view text;
        engine::Vec2 box;
        float wanted, least;
        float atMost, atLeast;
    };
    const Case cases[] = {
        {"room for the whole size", "ab", {100, 40}, 20, 10, 20, 20},
        {"one line too wide wraps into two that fit", "ab cd", {50, 50}, 20, 10, 20, 20},
        {"too tall at the size: shrunk", "abcd efgh", {90, 30}, 20, 10, 20 * 0.92f, 10},
        {"a word wider than the box is never cut", "abcdef", {40, 100}, 20, 5, 40.0f / 6, 5},
        {"no room at all: its own size", "abcdef", {10, 5}, 20, 10, 10, 10},
        {"ideographs may break anywhere",
         "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD",
         {40, 60},
         20,
         10,
         20,
         20},
    };
    for (const Case& c : cases) {
        const float size = render::fittedFontSize(c.text, c.box, c.wanted, c.least, kFont);
        EXPECT_LE(size, c.atMost + 0.01f) << c.what;
        EXPECT_GE(size, c.atLeast - 0.01f) << c.what;
    }
}

}  // namespace
