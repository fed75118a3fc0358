#include "platform/shared/FolderSaveKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "platform/Platform.h"
#include "platform/shared/SaveFile.h"

namespace {

using engine::SaveKitOutcome;
namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A data folder of its own with the desktop's kit over it, at mission 7.
struct FolderSaveKitTest : ::testing::Test {
    void SetUp() override {
        engine.log().setEcho(false);
        fs::remove_all(data);
        engine.prefs().setInt("Mission", 7);
        ASSERT_TRUE(engine.prefs().save());
        platform::installFolderSaveKit(engine, data);
        kit = engine::SaveKit::of(engine);
        ASSERT_NE(kit, nullptr);
    }
    std::string saveAt(int mission) {
        engine::PrefStore other(std::make_unique<engine::MemoryPrefBackend>(), engine.log());
        other.setInt("Mission", mission);
        return platform::save_file::write(other, "2026-12-24 09:30");
    }

    fs::path data = fs::path(::testing::TempDir()) /
                    ("folder-save-kit-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path exports = data / platform::FolderSaveKit::kFolderName;
    engine::Engine engine;
    engine::SaveKit* kit = nullptr;
};

TEST_F(FolderSaveKitTest, AnExportIsListedFirstAndImportsAsTheSaveItWas) {
    engine.app().clock().set({2026, 12, 25, 18, 40, 12});
    const engine::SaveKitResult exported = kit->exportSave();
    ASSERT_EQ(exported.outcome, SaveKitOutcome::Exported);
    EXPECT_EQ(exported.where, (exports / "tidewild-20261225-184012.json").string());
    // A second export in the same second does not write over the first.
    EXPECT_EQ(kit->exportSave().where, (exports / "tidewild-20261225-184012-2.json").string());
    const auto listed = kit->importable();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].label, "tidewild-20261225-184012-2.json");

    engine.prefs().setInt("Mission", 20);
    EXPECT_EQ(kit->importCopy(listed[1].id).outcome, SaveKitOutcome::Imported);
    EXPECT_EQ(engine.prefs().getInt("Mission"), 7);
    EXPECT_FALSE(engine.prefs().hasUnsavedChanges());
}

// Only plain save files of the folder itself are offered, and only what was offered is read:
// no name leads out of the folder.
TEST_F(FolderSaveKitTest, OnlyTheFolderOwnFilesAreRead) {
    writeFile(data / "outside.json", saveAt(20));
    writeFile(exports / "notes.txt", saveAt(20));
    fs::create_directories(exports / "folder.json");
    std::error_code ec;
    fs::create_symlink(data / "outside.json", exports / "link.json", ec);
    writeFile(exports / "good.json", saveAt(20));
    const auto listed = kit->importable();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, "good.json");
    for (const char* name :
         {"../outside.json", "link.json", "notes.txt", "folder.json", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(kit->importCopy(name).outcome, SaveKitOutcome::Unreadable);
        EXPECT_EQ(engine.prefs().getInt("Mission"), 7);
    }
}

// Every refusal says why and leaves the save as it was.
TEST_F(FolderSaveKitTest, ARefusedFileLeavesTheSaveAndSaysWhy) {
    const struct {
        const char* name;
        std::string text;
        SaveKitOutcome told;
    } cases[] = {
        {"cut.json", saveAt(20).substr(0, 30), SaveKitOutcome::Damaged},
        {"newer.json", R"({"tidewild-save":2,"values":{}})", SaveKitOutcome::Newer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(exports / c.name, c.text);
        EXPECT_EQ(kit->importCopy(c.name).outcome, c.told);
        EXPECT_EQ(engine.prefs().getInt("Mission"), 7);
        EXPECT_EQ(engine.prefs().values().size(), 1u);
    }
}

// The good saves come back by the same checks as an import; the progress an import replaces
// joins them, so it can be brought back in turn.
TEST_F(FolderSaveKitTest, GoodSavesComeBackCheckedAndAnImportKeepsTheProgressItReplaces) {
    const fs::path database = platform::prefsDatabasePath(data);
    writeFile(database.string() + ".good-1", saveAt(11));
    writeFile(database.string() + ".good-2", "{\"tidewild-save\":1,\"values\":{\"Mission\":");
    auto kept = kit->goodSaves();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].label, "2026-12-24 09:30");
    EXPECT_EQ(kit->restoreGoodSave(kept[1].id).outcome, SaveKitOutcome::Damaged);
    EXPECT_EQ(kit->restoreGoodSave("../prefs.sqlite").outcome, SaveKitOutcome::Unreadable);
    EXPECT_EQ(engine.prefs().getInt("Mission"), 7);

    EXPECT_EQ(kit->restoreGoodSave(kept[0].id).outcome, SaveKitOutcome::Restored);
    EXPECT_EQ(engine.prefs().getInt("Mission"), 11);
    kept = kit->goodSaves();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kit->restoreGoodSave(kept[0].id).outcome, SaveKitOutcome::Restored);
    EXPECT_EQ(engine.prefs().getInt("Mission"), 7);
}

}  // namespace
