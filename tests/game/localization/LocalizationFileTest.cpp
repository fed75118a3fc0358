/*
 * Hands JSON text straight to readLocalizationFile and checks the returned table together with
 * what was logged. One test mixes good and odd entries in a readable file. The other uses texts
 * damaged as a whole, which must give an empty table and an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/services/localization/LocalizationFile.h"

namespace {

class LocalizationFileTest : public ::testing::Test {
protected:
    void SetUp() override { log.setEcho(false); }
    engine::Log log;
};

}  // namespace

TEST_F(LocalizationFileTest, ReadsEveryEntryOfAGoodFile) {
    const auto table = readLocalizationFile(R"({
        "language": "Spanish",
        "items": [
            {"key": "hint3", "value": "Corta árboles para conseguir madera"},
            {"value": "Misión 7", "key": "Mission7", "note": "ignored"},
            {"key": "Mission7B", "value": ""},
            {"key": "Empty"},
            {"key": "hint3", "value": "second text"},
            {"value": "no key"},
            {"key": 3, "value": "number key"},
            {"key": "Bad", "value": ["list"]},
            "not an entry"
        ]
    })",
                                            log);
    // The first of two equal keys wins and a missing value becomes an empty text, while an entry
    // with a missing or unusable key or value is dropped without costing the others.
    const LocalizationTable expected = {
        {"hint3", "Corta árboles para conseguir madera"},
        {"Mission7", "Misión 7"},
        {"Mission7B", ""},
        {"Empty", ""},
    };
    EXPECT_EQ(table, expected);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"hint3\" appears twice"));
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));

    EXPECT_TRUE(readLocalizationFile(R"({"items":[]})", log).empty());
}

TEST_F(LocalizationFileTest, DamagedFilesGiveAnEmptyTable) {
    const std::string good = R"({"items":[{"key":"a","value":"b"}]})";
    // Cutting two characters drops the closing "]}", \xc3 starts a two-byte UTF-8 character that
    // never ends, and 50000 open braces try very deep nesting.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 2),
        "[]",
        R"({"Items":[{"key":"a","value":"b"}]})",
        R"({"items":{"key":"a"}})",
        "{\"items\":[{\"key\":\"a\",\"value\":\"\xc3\"}]}",
        std::string(50000, '{'),
    };
    for (const auto& text : cases) {
        // The log is shared by the cases, so an earlier error would otherwise satisfy this check.
        log.clearRecent();
        EXPECT_TRUE(readLocalizationFile(text, log).empty()) << text.substr(0, 60);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "language file")) << text.substr(0, 60);
    }
}
