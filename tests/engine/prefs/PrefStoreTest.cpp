/*
 * Checks PrefStore against a backend held in memory, so no file is involved. Reads are answered
 * from the store's own values, while writes and deletions also wait as pending changes until
 * save() passes them to the backend in one commit. The backend keeps a list of those commits,
 * which lets the tests check both what was sent and what ended up stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace engine {
namespace {

// A memory backend that records each commit and can be told to fail.
class RecordingBackend : public MemoryPrefBackend {
public:
    // The attempt is recorded before the outcome is decided, so failed commits are listed too.
    // When failCommits is set, the base class is not called and the stored values stay as they
    // were.
    bool commit(const std::vector<PrefChange>& changes) override {
        commits.push_back(changes);
        return !failCommits && MemoryPrefBackend::commit(changes);
    }
    std::vector<std::vector<PrefChange>> commits;
    bool failCommits = false;
};

struct Fixture {
    explicit Fixture(std::map<std::string, PrefValue> stored = {}) {
        log.setEcho(false);
        auto owned = std::make_unique<RecordingBackend>();
        owned->stored = std::move(stored);
        // The store takes ownership of the backend; this plain pointer stays valid only as long as
        // the store lives.
        backend = owned.get();
        store = std::make_unique<PrefStore>(std::move(owned), log);
    }
    // Declared before the store so that it is destroyed after it, since the store logs here.
    Log log;
    RecordingBackend* backend;
    std::unique_ptr<PrefStore> store;
};

std::vector<std::string> keysOf(const std::vector<PrefChange>& changes) {
    std::vector<std::string> keys;
    for (const auto& c : changes)
        keys.push_back(c.key);
    return keys;
}

TEST(PrefStore, TypedValuesRoundTripAndAnotherTypeGivesTheFallback) {
    Fixture f({{"loaded", PrefValue(7)}});
    PrefStore& s = *f.store;
    EXPECT_EQ(s.getInt("loaded"), 7);

    s.setInt("lives", -3);
    s.setFloat("volume", 0.25f);
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // at "Ann".
    s.setString("name", std::string("Ann\0e", 5));
    EXPECT_EQ(s.getInt("lives"), -3);
    EXPECT_EQ(s.getFloat("volume"), 0.25f);
    EXPECT_EQ(s.getString("name"), std::string("Ann\0e", 5));

    // Nothing is converted between types: the stored int -3 read as a float gives the fallback
    // 1.5, not -3.0.
    EXPECT_EQ(s.getFloat("lives", 1.5f), 1.5f);
    EXPECT_EQ(s.getString("lives", "none"), "none");
    EXPECT_EQ(s.getInt("volume", 9), 9);
    EXPECT_EQ(s.getInt("name", 4), 4);
    EXPECT_EQ(s.getInt("missing", 11), 11);
    EXPECT_EQ(s.getString("missing"), "");

    s.setString("lives", "many");  // a write may change the type
    EXPECT_EQ(s.getString("lives"), "many");
    EXPECT_EQ(s.getInt("lives", -1), -1);
}

TEST(PrefStore, DeleteKeyAndDeleteAll) {
    Fixture f({{"a", PrefValue(1)}, {"b", PrefValue(2.0f)}});
    PrefStore& s = *f.store;
    s.setString("c", "x");
    EXPECT_TRUE(s.hasKey("a"));
    EXPECT_TRUE(s.hasKey("c"));
    EXPECT_FALSE(s.hasKey("d"));

    s.deleteKey("a");
    s.deleteKey("d");
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(s.getInt("a", 5), 5);
    EXPECT_TRUE(s.hasKey("b"));

    // This empties the values in memory; the backend's copy goes with the save below.
    s.deleteAll();
    EXPECT_TRUE(s.values().empty());
    ASSERT_TRUE(s.save());
    EXPECT_TRUE(f.backend->stored.empty());
}

TEST(PrefStore, SaveCommitsOnlyThePendingChangesInOneCall) {
    Fixture f({{"old", PrefValue(1)}, {"kept", PrefValue(2)}});
    PrefStore& s = *f.store;
    EXPECT_FALSE(s.hasUnsavedChanges());
    // With nothing pending, a save succeeds without calling the backend.
    EXPECT_TRUE(s.save());
    EXPECT_TRUE(f.backend->commits.empty());

    s.setInt("a", 1);
    s.setInt("b", 2);
    // A second write to a key replaces its pending change, so three calls become two changes and
    // "a" is sent once, as 3.
    s.setInt("a", 3);
    EXPECT_TRUE(s.hasUnsavedChanges());
    ASSERT_TRUE(s.save());
    ASSERT_EQ(f.backend->commits.size(), 1u);
    EXPECT_EQ(keysOf(f.backend->commits[0]), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f.backend->commits[0][0].value, PrefValue(3));
    EXPECT_FALSE(s.hasUnsavedChanges());

    EXPECT_TRUE(s.save());
    EXPECT_EQ(f.backend->commits.size(), 1u);

    s.deleteKey("old");
    // Deleting a key the backend does not hold leaves nothing to commit, so only "old" is sent.
    s.deleteKey("never-stored");
    ASSERT_TRUE(s.save());
    ASSERT_EQ(f.backend->commits.size(), 2u);
    ASSERT_EQ(keysOf(f.backend->commits[1]), (std::vector<std::string>{"old"}));
    // A change without a value stands for a deletion.
    EXPECT_FALSE(f.backend->commits[1][0].value.has_value());
    EXPECT_EQ(f.backend->stored,
              (std::map<std::string, PrefValue>{{"a", 3}, {"b", 2}, {"kept", 2}}));

    s.deleteAll();
    ASSERT_TRUE(s.save());
    // deleteAll sends one deletion for each key still stored; "old" went in the previous commit.
    EXPECT_EQ(keysOf(f.backend->commits[2]), (std::vector<std::string>{"a", "b", "kept"}));
    EXPECT_TRUE(f.backend->stored.empty());
}

TEST(PrefStore, FailedSaveKeepsTheChangesPending) {
    Fixture f;
    PrefStore& s = *f.store;
    s.setInt("a", 1);
    f.backend->failCommits = true;
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(s.hasUnsavedChanges());
    EXPECT_TRUE(f.log.contains(LogLevel::Warning, "not saved"));

    s.setInt("b", 2);
    f.backend->failCommits = false;
    ASSERT_TRUE(s.save());
    // The retry sends the change from the failed save together with the newer one. The failed
    // attempt is in the list as well, hence back().
    EXPECT_EQ(keysOf(f.backend->commits.back()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f.backend->stored, (std::map<std::string, PrefValue>{{"a", 1}, {"b", 2}}));
}

}  // namespace
}  // namespace engine
