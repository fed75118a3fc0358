#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/LoadingHints.h"
#include "game/core/MissionTable.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationFile.h"
#include "tests/support/ShippedAssets.h"

namespace {

// The language files shipped in assets/, read the way the game reads them.
class LanguageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        useShippedAssets(engine);
        engine.log().setEcho(false);
    }
    // The file's table; any fault of the file (a duplicate key, a bad entry) fails the test.
    LocalizationTable read(std::string_view language) {
        engine.log().clearRecent();
        const auto text =
            engine.resources().loadText(std::string(kLocalizationFolder) + std::string(language));
        EXPECT_TRUE(text) << language;
        LocalizationTable table = readLocalizationFile(text.value_or(""), engine.log());
        EXPECT_FALSE(engine.log().contains(engine::LogLevel::Warning, "")) << language;
        return table;
    }

    engine::Engine engine;
};

}  // namespace

// The English file shows the same mission and hint texts as the game's own tables.
TEST_F(LanguageFilesTest, EnglishMissionsAndHintsAreTheGamesOwnTexts) {
    const LocalizationTable english = read("English");
    for (const Mission& m : kMissions) {
        EXPECT_EQ(english.at(missionStoryKey(m.number)), m.description) << m.number;
        EXPECT_EQ(english.at(missionButtonKey(m.number)), m.task) << m.number;
    }
    for (std::size_t i = 0; i < kLoadingHints.size(); ++i) {
        const std::string key = "hint" + std::to_string(i + 1);
        EXPECT_EQ(english.at(key), kLoadingHints[i]) << key;
    }
}

// Every language holds exactly the English keys, each with a text. A text of several words that
// reads as the English one is an untranslated copy; single words ("OK", "Metal") may agree.
TEST_F(LanguageFilesTest, EveryLanguageTranslatesEveryEnglishKey) {
    const LocalizationTable english = read("English");
    ASSERT_FALSE(english.empty());
    for (std::string_view language : kLanguageFiles) {
        const LocalizationTable table = read(language);
        EXPECT_EQ(table.size(), english.size()) << language;
        for (const auto& [key, englishText] : english) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language << ": " << key;
            if (language != "English" && englishText.find(' ') != std::string::npos) {
                EXPECT_NE(found->second, englishText) << language << " copies " << key;
            }
        }
    }
}

// These languages put a space between a number and "%"; a plain one lets the wrapper leave "%"
// alone on the next line, so it must be a no-break space.
TEST_F(LanguageFilesTest, PercentSignStaysWithItsNumber) {
    for (std::string_view language : {"French", "Russian", "Spanish"})
        for (const auto& [key, text] : read(language))
            EXPECT_EQ(text.find(" %"), std::string::npos) << language << ": " << key;
}

TEST(LanguageListTest, PositionsAndNamesMapBothWays) {
    for (int position = 0; position < static_cast<int>(kLanguageFiles.size()); ++position)
        EXPECT_EQ(languagePosition(languageAt(position).value()), position);
    EXPECT_EQ(languageAt(0), "English");
    EXPECT_EQ(languageAt(6), "Vietnamese");
    for (int outside : {-1, static_cast<int>(kLanguageFiles.size())})
        EXPECT_FALSE(languageAt(outside)) << outside;
    for (std::string_view unknown : {"english", "Portuguese", ""})
        EXPECT_FALSE(languagePosition(unknown)) << unknown;
}
