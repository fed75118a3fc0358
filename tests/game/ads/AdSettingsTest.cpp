/*
 * Checks how the ad settings text becomes an AdSettings object, both through the engine's
 * resources and by calling readAdSettings directly. Whatever is wrong with the file, the caller
 * gets an object with defaults in the affected fields, and the fault goes to the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/services/ads/AdSettings.h"
#include "tests/support/ShippedAssets.h"

namespace {

struct AdSettingsTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override {
        engine.log().setEcho(false);
        registerAdSettings(engine);
    }
    // Goes through the resource cache, so repeated calls in one test give the same object. Assets
    // must therefore be set up before the first call.
    std::shared_ptr<AdSettings> loaded() {
        return engine.resources().loadData<AdSettings>(AdSettings::kPath);
    }
};

}  // namespace

TEST_F(AdSettingsTest, ShippedFileNamesTheHouseNetworkAndItsIdentifiers) {
    useShippedAssets(engine);

    const auto settings = loaded();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->videoNetwork, "house");
    EXPECT_EQ(settings->secondNetwork, "none");
    EXPECT_FALSE(settings->gameId.empty());
    EXPECT_FALSE(settings->bannerId.empty());
    EXPECT_FALSE(settings->interstitialId.empty());
    EXPECT_FALSE(engine.log().contains(engine::LogLevel::Error, "ADS"));
    EXPECT_EQ(loaded(), settings) << "one settings object for the whole run";
}

// The type is registered but there is no text for its path. The result is an object with both
// networks at none, not null, so callers need no separate path for an absent file.
TEST_F(AdSettingsTest, MissingFileGivesNoNetworkAndSaysSo) {
    const auto settings = loaded();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->videoNetwork, "none");
    EXPECT_EQ(settings->secondNetwork, "none");
    EXPECT_TRUE(settings->gameId.empty());
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Error, "no ad settings file"));
}

TEST_F(AdSettingsTest, DamagedLinesKeepTheirDefaultsAndGoodLinesStillCount) {
    const auto settings = readAdSettings(
        "# comment\r\n"
        "\n"
        "  videoNetwork =  house  \r\n"
        "gameId 1234\n"            // no '='
        "colour = blue\n"          // unknown setting
        "bannerId = ban\x01ner\n"  // control character
        "interstitialId=a=b\n"     // the first '=' splits; the rest is the value
        "secondNetworkId =",       // empty value, no final newline
        engine.log());
    EXPECT_EQ(settings.videoNetwork, "house");
    EXPECT_EQ(settings.gameId, "");
    EXPECT_EQ(settings.bannerId, "");
    EXPECT_EQ(settings.interstitialId, "a=b");
    EXPECT_EQ(settings.secondNetworkId, "");
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Error, "line 4: not of the form"));
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Error, "unknown setting \"colour\""));
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Error, "line 6: the value has control"));
}
