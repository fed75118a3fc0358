/*
 * Bakes the characters of several fonts into one square coverage picture and keeps, for each, its
 * box around the pen and its place in the picture. A build runs in a fixed order: load the fonts,
 * share the code points among them, pack with a growing side until all fit or the limit is
 * reached, then turn the packed boxes into glyphs. The font order matters throughout, since
 * earlier fonts win characters and the first one sets the ascent. Lookups afterwards only read the
 * finished map.
 */
#include "render/FontAtlas.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace render {

namespace {

// Enough for the game's subset many times over; the full system fonts are cut off here.
constexpr std::size_t kMaxGlyphs = 4000;
constexpr int kLargestSide = 4096;
constexpr char32_t kFirstCodepoint = 0x20, kLastCodepoint = 0xFFFF;

// `info` points into `data`, so the two must stay together: a move keeps the bytes where they are,
// a copy would leave `info` pointing at the old font's bytes. `packed[i]` belongs to
// `codepoints[i]`.
struct LoadedFont {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    std::vector<int> codepoints;
    std::vector<stbtt_packedchar> packed;
};

std::vector<LoadedFont> loadFonts(const std::vector<std::string>& files, engine::Log& log) {
    std::vector<LoadedFont> fonts;
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        LoadedFont font;
        font.data.assign(std::istreambuf_iterator<char>(in), {});
        const int offset =
            font.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(font.data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font.info, font.data.data(), offset)) {
            log.error("RENDER", "cannot read font " + path);
            continue;
        }
        fonts.push_back(std::move(font));
    }
    return fonts;
}

// Hands each code point to the first font that has it, up to the atlas's limit.
void shareCodepoints(std::vector<LoadedFont>& fonts, engine::Log& log) {
    std::size_t total = 0, dropped = 0;
    for (char32_t c = kFirstCodepoint; c <= kLastCodepoint; ++c) {
        for (LoadedFont& font : fonts) {
            // Glyph 0 is the font's "missing character" box, so the next font gets a chance.
            if (stbtt_FindGlyphIndex(&font.info, static_cast<int>(c)) == 0)
                continue;
            if (total < kMaxGlyphs) {
                font.codepoints.push_back(static_cast<int>(c));
                ++total;
            } else {
                ++dropped;
            }
            // Stopping at the first font that has the character keeps each code point in one list
            // only, even when it is dropped for lack of room.
            break;
        }
    }
    if (dropped > 0)
        log.warning("RENDER", "font atlas full, " + std::to_string(dropped) +
                                  " characters left out (fonts not cut down to the game's texts)");
}

// Starts from an empty picture each time, so a failed try at a smaller side leaves nothing behind.
// One pixel of padding keeps neighbours from bleeding into each other when the picture is sampled
// smoothly.
bool packAll(std::vector<LoadedFont>& fonts, float pixelHeight, int side,
             std::vector<std::uint8_t>& coverage) {
    coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr))
        return false;
    bool allFit = true;
    for (LoadedFont& font : fonts) {
        font.packed.assign(font.codepoints.size(), {});
        if (font.codepoints.empty())
            continue;
        stbtt_pack_range range{};
        range.font_size = pixelHeight;
        range.array_of_unicode_codepoints = font.codepoints.data();
        range.num_chars = static_cast<int>(font.codepoints.size());
        range.chardata_for_range = font.packed.data();
        // The call stands before `&& allFit` so that later fonts are still packed after one that
        // did not fit.
        allFit = stbtt_PackFontRanges(&context, font.data.data(), 0, &range, 1) && allFit;
    }
    stbtt_PackEnd(&context);
    return allFit;
}

}  // namespace

bool FontAtlas::build(const std::vector<std::string>& fontFiles, float pixelHeight,
                      engine::Log& log) {
    std::vector<LoadedFont> fonts = loadFonts(fontFiles, log);
    if (fonts.empty()) {
        log.error("RENDER", "no font to draw text with");
        return false;
    }
    shareCodepoints(fonts, log);
    // The sides tried are 512, 1024, 2048 and 4096, as far as needed.
    side_ = 512;
    while (!packAll(fonts, pixelHeight, side_, coverage_) && side_ < kLargestSide)
        side_ *= 2;
    pixelHeight_ = pixelHeight;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&fonts.front().info, &ascent, &descent, &lineGap);
    ascent_ =
        static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&fonts.front().info, pixelHeight);

    const float inv = 1.0f / static_cast<float>(side_);
    glyphs_.clear();
    for (const LoadedFont& font : fonts) {
        for (std::size_t i = 0; i < font.codepoints.size(); ++i) {
            const stbtt_packedchar& p = font.packed[i];
            Glyph g;
            // The atlas measures y downwards from the pen; glyphs measure it upwards.
            g.x0 = p.xoff;
            g.x1 = p.xoff2;
            // The flip also swaps the ends: offsets -10 (top) and 2 (bottom) become y1 = 10 and y0
            // = -2.
            g.y0 = -p.yoff2;
            g.y1 = -p.yoff;
            g.advance = p.xadvance;
            g.uvMin = {static_cast<float>(p.x0) * inv, static_cast<float>(p.y0) * inv};
            g.uvMax = {static_cast<float>(p.x1) * inv, static_cast<float>(p.y1) * inv};
            glyphs_.emplace(static_cast<char32_t>(font.codepoints[i]), g);
        }
    }
    return true;
}

const Glyph* FontAtlas::glyph(char32_t codepoint) const {
    const auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

std::vector<std::string> builtFontFiles() {
    std::vector<std::string> files;
    std::istringstream list(TIDEWILD_FONT_FILES);
    // Empty entries are skipped, so "a||b|" gives two files.
    for (std::string file; std::getline(list, file, '|');) {
        if (!file.empty())
            files.push_back(file);
    }
    return files;
}

}  // namespace render
