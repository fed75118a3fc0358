#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "render/TextLayout.h"

namespace render {

// Every character of the given fonts baked once into one coverage picture. Each character comes
// from the first font that has it, so a Latin font followed by a Chinese one covers both.
class FontAtlas final : public GlyphSource {
public:
    // False (and logged) when no font could be read; fonts that fail are skipped.
    bool build(const std::vector<std::string>& fontFiles, float pixelHeight, engine::Log& log);

    const Glyph* glyph(char32_t codepoint) const override;
    float bakedSize() const override { return pixelHeight_; }
    float ascent() const override { return ascent_; }

    // Square coverage picture, one byte per pixel, rows from the top.
    int side() const { return side_; }
    const std::vector<std::uint8_t>& coverage() const { return coverage_; }

private:
    float pixelHeight_ = 0;
    float ascent_ = 0;
    int side_ = 0;
    std::vector<std::uint8_t> coverage_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

// The fonts the build prepared (TIDEWILD_FONT_FILES, separated by '|'), Latin first.
std::vector<std::string> builtFontFiles();

}  // namespace render
