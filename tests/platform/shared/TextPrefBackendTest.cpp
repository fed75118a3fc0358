/*
 * Runs preference stores over a text backend whose storage is a string held by the fixture. Each
 * open() builds a new store on that same string, which stands for a new run of the game reading
 * what an earlier one saved. The slot's callbacks let a test refuse writes and collect the texts
 * that were set aside as damaged.
 */
#include "platform/shared/TextPrefBackend.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

namespace {

// A store over one slot of text that can be made to refuse writes.
class TextPrefBackendTest : public ::testing::Test {
protected:
    void SetUp() override { log_.setEcho(false); }

    engine::PrefStore open() {
        platform::TextSlot slot;
        slot.read = [this] { return text_; };
        // Refusing comes before the assignment, so a failed write leaves the stored text whole.
        slot.write = [this](const std::string& text) {
            if (full_)
                return false;
            text_ = text;
            return true;
        };
        slot.setAside = [this](const std::string& text) { aside_.push_back(text); };
        return engine::PrefStore(platform::makeTextPrefBackend(std::move(slot), log_), log_);
    }

    // Empty until the first successful write, which is how the slot reports that nothing is stored
    // yet.
    std::optional<std::string> text_;
    bool full_ = false;
    std::vector<std::string> aside_;
    engine::Log log_;
};

TEST_F(TextPrefBackendTest, ValuesKeepTheirTypesAcrossRuns) {
    {
        auto prefs = open();
        prefs.setInt("Mission", 7);
        prefs.setFloat("Health", 0.5f);
        prefs.setString("Privcy", "Yes");
        prefs.setString("Gone", "x");
        ASSERT_TRUE(prefs.save());
        // The key is already in the stored text, so the second save has to take it out again, not
        // just leave it unwritten.
        prefs.deleteKey("Gone");
        ASSERT_TRUE(prefs.save());
    }
    auto prefs = open();
    EXPECT_EQ(prefs.getInt("Mission"), 7);
    EXPECT_FLOAT_EQ(prefs.getFloat("Health"), 0.5f);
    EXPECT_EQ(prefs.getString("Privcy"), "Yes");
    EXPECT_FALSE(prefs.hasKey("Gone"));
    // Reading an int key as a string gives the fallback; the number is not converted.
    EXPECT_EQ(prefs.getString("Mission", "none"), "none");
}

// A refused write keeps the changes pending and the stored text as it was.
TEST_F(TextPrefBackendTest, FullStorageKeepsChangesPending) {
    auto prefs = open();
    prefs.setInt("Mission", 5);
    ASSERT_TRUE(prefs.save());
    full_ = true;
    prefs.setInt("Mission", 6);
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    // A second store sees only what was written, so it still reads 5 while the first one holds 6
    // in memory.
    EXPECT_EQ(open().getInt("Mission"), 5);
    full_ = false;
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(open().getInt("Mission"), 6);
}

TEST_F(TextPrefBackendTest, DamagedTextIsSetAsideAndItsReadableEntriesKept) {
    // Each text is paired with the number of entries that survive. 9999999999 does not fit a
    // 32-bit int, so that entry goes; with an unknown type under A, B and C still load, which
    // makes 2.
    const std::pair<const char*, std::size_t> cases[] = {
        {"not json", 0},
        {"[1,2]", 0},
        {"{\"Mission\":{\"int\":\"seven\"},\"Sound\":{\"int\":1}}", 1},
        {"{\"Mission\":{\"int\":9999999999}}", 0},
        {"{\"A\":{\"blob\":1},\"B\":{\"string\":\"x\"},\"C\":{\"float\":0.5}}", 2},
    };
    for (const auto& [damaged, kept] : cases) {
        SCOPED_TRACE(damaged);
        text_ = damaged;
        // The fixture outlives each case, so texts set aside earlier would upset the count below.
        aside_.clear();
        auto prefs = open();
        EXPECT_EQ(prefs.values().size(), kept);
        ASSERT_EQ(aside_.size(), 1u);
        EXPECT_EQ(aside_[0], damaged);
        EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "damaged"));
        const auto told = prefs.takeNotices();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].kept, kept);
    }
}

}  // namespace
