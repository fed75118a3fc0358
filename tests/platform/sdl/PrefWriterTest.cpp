#include "platform/sdl/PrefWriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "tests/engine/prefs/PrefTestSupport.h"

namespace platform {
namespace {

using engine::Log;
using engine::LogLevel;
using engine::PrefStore;

// A backend the test holds: its commits can be held back or made to fail, and it counts them.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = true;
    bool failing = false;
    int commits = 0;
    std::map<std::string, engine::PrefValue> stored;

    void hold() {
        const std::lock_guard lock(mutex);
        open = false;
    }
    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

class GatedBackend : public engine::PrefBackend {
public:
    GatedBackend(Gate& gate, Log& log) : gate_(gate), log_(log) {}
    std::map<std::string, engine::PrefValue> loadAll() override { return {}; }
    bool commit(const std::vector<engine::PrefChange>& changes) override {
        std::unique_lock lock(gate_.mutex);
        gate_.opened.wait(lock, [this] { return gate_.open; });
        ++gate_.commits;
        if (gate_.failing) {
            log_.error("PREFS", "disk full");
            return false;
        }
        for (const engine::PrefChange& change : changes) {
            if (change.value)
                gate_.stored[change.key] = *change.value;
            else
                gate_.stored.erase(change.key);
        }
        return true;
    }

private:
    Gate& gate_;
    Log& log_;
};

std::unique_ptr<PrefStore> gatedStore(Gate& gate, Log& log) {
    return std::make_unique<PrefStore>(
        std::make_unique<PrefWriter>(
            [&gate](Log& own) { return std::make_unique<GatedBackend>(gate, own); }, log),
        log);
}

// Saves made while a write is held back return at once and go down as one later write.
TEST(PrefWriter, SavesDuringAWriteAreMergedIntoTheNext) {
    Gate gate;
    Log log;
    auto store = gatedStore(gate, log);
    gate.hold();
    for (int i = 1; i <= 20; ++i) {
        store->setInt("Mission", i);
        store->setInt("Save" + std::to_string(i % 3), i);
        ASSERT_TRUE(store->save());
    }
    gate.release();
    ASSERT_TRUE(store->saveDurably());
    const std::lock_guard lock(gate.mutex);
    EXPECT_LE(gate.commits, 2);
    EXPECT_EQ(gate.stored.at("Mission"), engine::PrefValue(20));
    EXPECT_EQ(gate.stored.at("Save2"), engine::PrefValue(20));
    EXPECT_EQ(gate.stored.size(), 4u);
}

// A failed write keeps its changes under the newer ones, is told in the game's log and by the
// wait for durability, and goes down once the backend works again.
TEST(PrefWriter, FailedWriteIsKeptAndToldAndRetried) {
    Gate gate;
    Log log;
    log.setEcho(false);
    auto store = gatedStore(gate, log);
    gate.failing = true;
    store->setString("DataInventory", "old");
    store->setInt("Mission", 5);
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->saveDurably());
    EXPECT_TRUE(log.contains(LogLevel::Error, "disk full"));
    // The store hears of the failed write at its next hand-over, and keeps its changes.
    store->setString("DataInventory", "new");
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->savingFails());
    {
        const std::lock_guard lock(gate.mutex);
        gate.failing = false;
    }
    ASSERT_TRUE(store->saveDurably());
    const std::lock_guard lock(gate.mutex);
    EXPECT_EQ(gate.stored.at("DataInventory"), engine::PrefValue(std::string("new")));
    EXPECT_EQ(gate.stored.at("Mission"), engine::PrefValue(5));
}

// Killed at any moment while saving through the writer, the database holds one whole save.
TEST(PrefWriter, ProcessKilledDuringSavesLeavesOneWholeSave) {
    engine::test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    const auto sqliteStore = [&path](Log& log) {
        return std::make_unique<PrefStore>(
            std::make_unique<PrefWriter>(
                [&path](Log& own) { return engine::makeSqlitePrefBackend(path, own); }, log),
            log);
    };
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 4; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log log;
            auto store = sqliteStore(log);
            for (int batch = store->getInt("k0") + 1;; ++batch) {
                for (int k = 0; k < 500; ++k)
                    store->setInt("k" + std::to_string(k), batch);
                store->save();
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(20000, 60000)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Log log;
        auto store = sqliteStore(log);
        if (store->values().empty())
            continue;
        ASSERT_EQ(store->values().size(), 500u) << "round " << round;
        const engine::PrefValue batch = store->values().begin()->second;
        for (const auto& [key, value] : store->values())
            ASSERT_EQ(value, batch) << key << " in round " << round;
    }
}

}  // namespace
}  // namespace platform
