#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "render/FontAtlas.h"

namespace {

// Every character any language file shows must be in the atlas, Chinese and Vietnamese
// included, or the player sees empty boxes.
TEST(FontCoverage, TheAtlasHoldsEveryCharacterOfEveryLanguageFile) {
    engine::Log log;
    log.setEcho(false);
    render::FontAtlas atlas;
    ASSERT_TRUE(atlas.build(render::builtFontFiles(), 32, log));
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(TIDEWILD_ASSET_DIR "/Localization")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        ++files;
        for (char32_t c : render::decodeUtf8(text)) {
            if (c < 0x20)
                continue;
            EXPECT_NE(atlas.glyph(c), nullptr)
                << entry.path().filename() << " needs U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(files, 7);
    // The no-break spaces that hold French punctuation to its word, whichever the files use.
    for (char32_t c : {U'\u00A0', U'\u202F'})
        EXPECT_NE(atlas.glyph(c), nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
    // The cut-down fonts fit a small atlas.
    EXPECT_LE(atlas.side(), 2048);
}

}  // namespace
