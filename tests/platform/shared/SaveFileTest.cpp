/*
 * Writes a preference store out as text with save_file::write and reads it into another store with
 * save_file::import. The stores sit on separate memory backends, so values can pass from one to
 * the other only through that text. A refused import returns false and fills the error string,
 * which the cases match by a fragment.
 */
#include "platform/shared/SaveFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using namespace platform;

struct SaveFileTest : ::testing::Test {
    void SetUp() override { log.setEcho(false); }
    engine::PrefStore store() {
        return engine::PrefStore(std::make_unique<engine::MemoryPrefBackend>(), log);
    }
    engine::Log log;
};

TEST_F(SaveFileTest, AnExportedSaveImportsAsItWas) {
    auto from = store();
    from.setInt("Mission", 12);
    from.setFloat("Volume", 0.25f);
    from.setString("DataInventory", R"({"Items":[{"itemID":45,"itemValue":23}]})");
    from.setString("odd \"key\"\n", "zero\0byte");
    auto into = store();
    into.setInt("Mission", 5);
    // The exported store has no such key, so the equality below holds only if import replaces the
    // old values instead of merging into them.
    into.setString("Shelter", "built");
    std::string error;
    ASSERT_TRUE(save_file::import(into, save_file::write(from), error)) << error;
    EXPECT_EQ(into.values(), from.values());
    // Import has to save what it brings in, with no save() by the caller.
    EXPECT_FALSE(into.hasUnsavedChanges());
}

TEST_F(SaveFileTest, ADamagedOrNewerFileIsRefusedAndTheSaveUntouched) {
    auto from = store();
    from.setInt("Mission", 12);
    const std::string good = save_file::write(from);
    // The huge version number is the largest unsigned 64-bit value and must still read as newer,
    // not wrap to a negative one. In the case with A and B, the readable A must not slip in before
    // B is refused.
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "no Tidewild save"},
        {good.substr(0, good.size() / 2), "no Tidewild save"},
        {R"({"values":{}})", "no Tidewild save"},
        {R"({"tidewild-save":"1","values":{}})", "no Tidewild save"},
        {R"({"tidewild-save":2,"values":{}})", "newer version"},
        {R"({"tidewild-save":18446744073709551615,"values":{}})", "newer version"},
        {R"({"tidewild-save":1})", "holds no values"},
        {R"({"tidewild-save":0,"values":{}})", "holds no values"},
        {R"({"tidewild-save":1,"values":{"Mission":{"int":"x"}}})", "\"Mission\" does not read"},
        {R"({"tidewild-save":1,"values":{"A":{"int":1},"B":{"bool":true}}})", "\"B\""},
        {std::string(save_file::kMostBytes + 1, ' '), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        auto into = store();
        into.setInt("Mission", 7);
        // Saving first clears the pending state, so a change left behind by a refused import would
        // show in hasUnsavedChanges() below.
        ASSERT_TRUE(into.save());
        std::string error;
        EXPECT_FALSE(save_file::import(into, c.text, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(into.getInt("Mission"), 7);
        EXPECT_EQ(into.values().size(), 1u);
        EXPECT_FALSE(into.hasUnsavedChanges());
    }
}

}  // namespace
