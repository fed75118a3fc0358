/*
 * Turns UTF-8 text into textured quads for a rectangle with y up. Both the size search and the
 * layout decode the text first, then break it into lines with breakLines, so a size is judged by
 * the same breaks that are later drawn. Callers pick a size with fittedFontSize and pass it to
 * layoutText, which aligns the lines, places each glyph from a pen on the baseline and cuts its
 * quad with clipQuad. Glyph measures are in baked pixels, and a scale of font size over baked size
 * brings them to the rectangle's units. No state is kept between calls.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace render {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLineSpacing = 1.15f;

// The width leaves out the space or line feed the line was broken at, so centred and right-aligned
// lines are not shifted by it.
struct Line {
    std::size_t begin, end;  // code points [begin, end)
    float width;
};

// Horizontal and vertical place of an alignment: 0 start, 0.5 centre, 1 end.
engine::Vec2 alignmentShares(engine::TextAlignment a) {
    // Relies on the enum running row by row from the upper left, three to a row: value 5 gives 5 %
    // 3 = 2 and 5 / 3 = 1, so the right edge at middle height.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Greedy breaking in one pass. With advances of 10 and a width of 50, "abc defg" overflows at "e":
// the line "abc" goes out 30 wide, and "d" carries over as 50 - (30 + 10) = 10. Empty text still
// gives one empty line, and a trailing line feed adds one.
std::vector<Line> breakLines(const std::u32string& text, float maxWidth, float scale,
                             const GlyphSource& font) {
    auto advance = [&](char32_t c) {
        const Glyph* g = font.glyph(c);
        return g ? g->advance * scale : 0.0f;
    };
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = std::u32string::npos;
    float width = 0, widthAtSpace = 0;
    // Runs one step past the last character, so the end of the text closes the last line as a line
    // feed would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        const float w = advance(text[i]);
        // A space never starts a new line itself; it may hang over the edge, and the next
        // character then breaks there.
        if (text[i] == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        } else if (width + w > maxWidth && i > begin) {
            if (lastSpace != std::u32string::npos) {
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                width -= widthAtSpace + advance(U' ');
            } else {
                // No space to break at, so the line is cut before this character. The i > begin
                // test above keeps at least one character on each line, even in a rectangle
                // narrower than a glyph.
                lines.push_back({begin, i, width});
                begin = i;
                width = 0;
            }
            lastSpace = std::u32string::npos;
        }
        width += w;
    }
    return lines;
}

bool fits(const std::u32string& text, engine::Vec2 size, float scale, float fontSize,
          const GlyphSource& font) {
    const std::vector<Line> lines = breakLines(text, size.x, scale, font);
    // Half a unit of slack absorbs rounding. Three lines at size 20 need 20 * 1.15 * 3 = 69, so a
    // height of 68.5 still passes.
    if (fontSize * kLineSpacing * static_cast<float>(lines.size()) > size.y + 0.5f)
        return false;
    constexpr char32_t kIdeographs = 0x2E80;
    // breakLines cuts an overlong word without complaint, so each unbroken run is measured again
    // here, and one wider than the box fails the size.
    float word = 0;
    for (char32_t c : text) {
        if (c == U' ' || c == U'\n' || c >= kIdeographs) {
            word = 0;
            continue;
        }
        const Glyph* g = font.glyph(c);
        word += g ? g->advance * scale : 0.0f;
        if (word > size.x + 0.5f)
            return false;
    }
    return true;
}

}  // namespace

bool textStands(std::string_view utf8, engine::Vec2 size, float fontSize, const GlyphSource& font) {
    return font.bakedSize() > 0 &&
           fits(decodeUtf8(utf8), size, fontSize / font.bakedSize(), fontSize, font);
}

float fittedFontSize(std::string_view utf8, engine::Vec2 size, float wanted, float least,
                     const GlyphSource& font) {
    // Also covers a font with no baked size, before anything is divided by it.
    if (wanted <= least || font.bakedSize() <= 0)
        return least;
    const std::u32string text = decodeUtf8(utf8);
    const auto standsAt = [&](float fontSize, engine::Vec2 box) {
        return fits(text, box, fontSize / font.bakedSize(), fontSize, font);
    };
    if (standsAt(wanted, size))
        return wanted;
    // Tested against the full box, so `least` is a sound lower bound for the search even if no
    // size stands in the narrower one.
    if (!standsAt(least, size))
        return least;
    // The largest size that stands, not the next of a few fixed steps: a larger text size never
    // draws a label smaller, and labels of like length in like boxes come out at one size. Sought
    // a pixel inside the box, so that a word found to fit by a hair is not broken when laid out.
    const engine::Vec2 inside{size.x - 1, size.y};
    // Eight halvings leave 1/256 of the range: between 10 and 30 the answer is within about 0.08
    // of the limit.
    constexpr int kHalvings = 8;
    float stands = least, fails = wanted;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (stands + fails) / 2;
        (standsAt(middle, inside) ? stands : fails) = middle;
    }
    // The lower bound, not the last middle, as that one may have failed.
    return stands;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // There are never more code points than bytes, so the string does not grow again.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = lead;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        }
        // The length test comes before any following byte is read, so a sequence cut off by the
        // end is malformed. A continuation byte in lead position has extra = 0 and fails too.
        bool valid = lead < 0x80 || (extra > 0 && i + extra < text.size());
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::optional<GlyphQuad> clipQuad(const GlyphQuad& quad, const engine::Rect& clip) {
    const engine::Vec2 lo = quad.screen.min, hi = quad.screen.max();
    const engine::Vec2 cutLo{std::max(lo.x, clip.min.x), std::max(lo.y, clip.min.y)};
    const engine::Vec2 cutHi{std::min(hi.x, clip.max().x), std::min(hi.y, clip.max().y)};
    // Quads that only touch the clip edge count as outside. Past this test the quad has width and
    // height, so the divisions below never divide by zero.
    if (cutLo.x >= cutHi.x || cutLo.y >= cutHi.y)
        return std::nullopt;
    // u grows with x; v grows downwards, from the quad's top edge.
    const auto u = [&](float x) {
        return quad.uvMin.x + (quad.uvMax.x - quad.uvMin.x) * (x - lo.x) / (hi.x - lo.x);
    };
    const auto v = [&](float y) {
        return quad.uvMin.y + (quad.uvMax.y - quad.uvMin.y) * (hi.y - y) / (hi.y - lo.y);
    };
    // The upper edge gives the smaller v. A quad over x 0 to 10 with u 0.2 to 0.4, clipped from x
    // = 5, starts at u = 0.3.
    return GlyphQuad{{cutLo, {cutHi.x - cutLo.x, cutHi.y - cutLo.y}},
                     {u(cutLo.x), v(cutHi.y)},
                     {u(cutHi.x), v(cutLo.y)}};
}

std::vector<GlyphQuad> layoutText(std::string_view utf8, const engine::Rect& screen, float fontSize,
                                  engine::TextAlignment alignment, const GlyphSource& font) {
    std::vector<GlyphQuad> quads;
    if (fontSize <= 0 || font.bakedSize() <= 0)
        return quads;
    const std::u32string text = decodeUtf8(utf8);
    const float scale = fontSize / font.bakedSize();
    const float lineHeight = fontSize * kLineSpacing;
    const std::vector<Line> lines = breakLines(text, screen.size.x, scale, font);
    const engine::Vec2 share = alignmentShares(alignment);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Upper alignments start at the top; the block sinks by half or all of the spare height.
    const float top = screen.max().y - (screen.size.y - blockHeight) * share.y;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float penX = screen.min.x + (screen.size.x - line.width) * share.x;
        // The space between lines is split above and below the glyphs: at size 20 a line is 23
        // high, so 1.5 goes over the ascent.
        const float baseline = top - static_cast<float>(n) * lineHeight - font.ascent() * scale -
                               (lineHeight - fontSize) * 0.5f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph* g = font.glyph(text[i]);
            if (!g)
                continue;
            // Glyphs without a box, such as a space, make no quad but still move the pen below.
            if (g->x1 > g->x0 && g->y1 > g->y0) {
                const GlyphQuad whole{{{penX + g->x0 * scale, baseline + g->y0 * scale},
                                       {(g->x1 - g->x0) * scale, (g->y1 - g->y0) * scale}},
                                      g->uvMin,
                                      g->uvMax};
                if (const auto inside = clipQuad(whole, screen))
                    quads.push_back(*inside);
            }
            penX += g->advance * scale;
        }
    }
    return quads;
}

}  // namespace render
