/*
 * Checks that a folder and a store of named bytes are kept alike: restore fills the folder from
 * the store, and sync passes later changes back through a callback. The fixture's map plays the
 * store, and a counter shows how often the callback ran.
 */
#include "platform/shared/FolderMirror.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class FolderMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tidewild_mirror_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        log_.setEcho(false);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The callback gets no bytes for a deleted file and erases the entry. It captures the fixture,
    // so the mirror must not outlive the test.
    platform::FolderMirror mirror() {
        return platform::FolderMirror(
            folder_,
            [this](const std::string& name, const std::optional<std::string>& bytes) {
                // Deletions count as well as stored files.
                ++writes_;
                if (bytes)
                    store_[name] = *bytes;
                else
                    store_.erase(name);
                return true;
            },
            log_);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path folder_;
    std::map<std::string, std::string> store_;
    int writes_ = 0;
    engine::Log log_;
};

// Files come back at start; only changes are stored after; a deleted file is forgotten.
TEST_F(FolderMirrorTest, StoresChangesAndForgetsDeletions) {
    store_ = {{"data.json", "{\"name\":\"Castaway\"}"}, {"reminders.json", "{}"}};
    auto folder = mirror();
    folder.restore(store_);
    std::ifstream in(folder_ / "data.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"name\":\"Castaway\"}");

    // Files just restored already match the store, so this sync has nothing to write.
    folder.sync();
    EXPECT_EQ(writes_, 0);
    // The length is given because a plain C string would end at the zero byte; the bytes must come
    // through whole.
    write("data.json", std::string("a\0b", 3));
    fs::remove(folder_ / "reminders.json");
    folder.sync();
    // One call for the changed file and one for the deleted one.
    EXPECT_EQ(writes_, 2);
    EXPECT_EQ(store_.at("data.json"), std::string("a\0b", 3));
    EXPECT_EQ(store_.count("reminders.json"), 0u);
    folder.sync();
    EXPECT_EQ(writes_, 2);
}

// A stored name that would lead out of the folder is not written; a missing folder forgets
// nothing.
TEST_F(FolderMirrorTest, OddNamesAndAMissingFolderLoseNothing) {
    auto folder = mirror();
    folder.restore({{"../escape", "x"}, {"a/b", "y"}, {"kept", "z"}});
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape"));
    EXPECT_TRUE(fs::exists(folder_ / "kept"));
    // The file "kept" vanishes with its folder, but that must not be taken for a deletion: sync
    // logs an error and leaves the store alone.
    fs::remove_all(folder_);
    folder.sync();
    EXPECT_EQ(writes_, 0);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "cannot read"));
}

}  // namespace
