#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace render {

// A glyph as baked: its box relative to the pen on the baseline (y up) and its advance, in
// pixels of the baked size, and its place in the atlas (v = 0 at the top row).
struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float advance = 0;
    engine::Vec2 uvMin, uvMax;
};

// Where glyphs come from: the font atlas in the game, a made-up font in tests.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual const Glyph* glyph(char32_t codepoint) const = 0;
    // The size the glyphs were baked at, and the ascent over the baseline at that size.
    virtual float bakedSize() const = 0;
    virtual float ascent() const = 0;
};

// Code points of UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view text);

struct GlyphQuad {
    engine::Rect screen;
    engine::Vec2 uvMin, uvMax;
};

// The part of a textured quad inside `clip`, its texture coordinates cut to match; empty when
// nothing of it is inside.
std::optional<GlyphQuad> clipQuad(const GlyphQuad& quad, const engine::Rect& clip);

// Whether the text at this size (in the rectangle's units) stands in a rectangle of this size:
// its lines inside the height, no word of a spaced script cut in two (ideographs break anywhere).
bool textStands(std::string_view text, engine::Vec2 size, float fontSize, const GlyphSource& font);

// The largest size from `wanted` down to `least` at which the text stands in a rectangle of this
// size (in screen pixels); `least` when none does.
float fittedFontSize(std::string_view text, engine::Vec2 size, float wanted, float least,
                     const GlyphSource& font);

// The glyphs of a label in its screen rectangle: lines broken at line feeds and, where a line
// outgrows the rectangle's width, at the last space (or between characters for a word longer
// than the width, as Chinese has no spaces), then aligned; a no-break space, as French sets
// before ":", is no place to break. `fontSize` is in screen pixels.
// Characters the font lacks are left out. Text that overflows the rectangle is cut at its edges
// (glyph by glyph, so labels still share one draw).
std::vector<GlyphQuad> layoutText(std::string_view text, const engine::Rect& screen, float fontSize,
                                  engine::TextAlignment alignment, const GlyphSource& font);

}  // namespace render
