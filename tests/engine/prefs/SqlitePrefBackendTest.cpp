/*
 * Runs PrefStore on real SQLite files in temporary folders and checks what survives closing, other
 * processes, failed writes, damage and a killed process. Most tests save through one store, let it
 * close, do something to the file and open a second store on the same path. Raw SQLite connections
 * and direct byte access inspect or break the file without going through the store. Stores are
 * scoped in blocks because the order of closing, damaging and reopening decides what each test
 * proves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <thread>

#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/PrefTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The log is used by both the backend and the store, so callers declare it first and it outlives
// them.
std::unique_ptr<PrefStore> openStore(const std::string& path, Log& log) {
    return std::make_unique<PrefStore>(makeSqlitePrefBackend(path, log), log);
}

// First column of every row, through a connection of the test's own.
std::vector<std::string> rawQuery(const std::string& path, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // A NULL column comes back as an empty string, so a row is never dropped from the result.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void rawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test carries on, already marked as
    // failed.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void overwrite(const std::string& path, std::size_t offset, std::size_t count) {
    // The fixed seed writes the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::string garbage(count, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    // Opening for both reading and writing keeps the rest of the file; std::ios::out alone would
    // cut it to nothing.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// Every key gets the same value, so a single key that differs reveals a save that was only partly
// applied.
void writeBatch(PrefStore& store, int value) {
    for (int i = 0; i < 1000; ++i)
        store.setInt("k" + std::to_string(i), value);
}

std::vector<std::string> damagedCopies(const fs::path& dir) {
    // The whole file name has to match, so neighbours with a further ending are not counted. The
    // optional last number lets copies made within the same second have different names.
    static const std::regex name(R"(prefs\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), name)) {
            found.push_back(entry.path().string());
        }
    }
    // Directory entries come in no particular order.
    std::sort(found.begin(), found.end());
    return found;
}

// Both paths must appear, in quotes, in the same entry: the message has to tell which file was
// damaged and where its copy went.
bool loggedPrefsError(const Log& log, const std::string& a, const std::string& b) {
    for (const auto& e : log.recent()) {
        if (e.level == LogLevel::Error && e.module == "PREFS" &&
            e.message.find("'" + a + "'") != std::string::npos &&
            e.message.find("'" + b + "'") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(SqlitePrefBackend, ValuesSurviveClosingAndReopening) {
    // Declared before any store, so the folder is removed only after the stores have closed their
    // files.
    TempDir dir;
    const std::string path = dir.file("nested/folder/prefs.db");  // folders do not exist yet
    // Quotes and SQL inside a key show that keys are treated as data and not as part of a
    // statement.
    const std::string odd = "it's \"odd\"; DROP TABLE prefs; --";
    // 12 counts the zero byte and the two bytes of the accented letter: 4 + 1 + 5 + 2.
    const std::string binary("zero\0byte \xC3\xA9", 12);
    Log log;
    {
        auto store = openStore(path, log);
        EXPECT_TRUE(store->values().empty());
        store->setInt("min", std::numeric_limits<std::int32_t>::min());
        store->setInt("max", std::numeric_limits<std::int32_t>::max());
        store->setFloat("volume", 0.1f);
        store->setFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a bound NaN into NULL, so this value is the one most easily lost on the
        // way. It also differs from itself, which is why it is checked with isnan below.
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->setString(odd, binary);
        store->setString("gone", "x");
        ASSERT_TRUE(store->save());
        store->deleteKey("gone");
        store->setInt("max", 5);
        ASSERT_TRUE(store->save());
        store->setInt("unsaved", 1);  // never saved: must not reach the file
    }
    EXPECT_FALSE(fs::exists(path + "-wal"));  // a clean close checkpoints and removes it
    // WAL mode is recorded in the file, so another connection can see it. The synchronous setting
    // belongs to each connection, so it can only be checked through the log.
    EXPECT_EQ(rawQuery(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_TRUE(log.contains(LogLevel::Debug, "synchronous=full"));

    auto store = openStore(path, log);
    // Left are min, max, volume, inf, nan and the odd key; "gone" was deleted and "unsaved" never
    // written.
    EXPECT_EQ(store->values().size(), 6u);
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->getInt("max"), 5);
    EXPECT_EQ(store->getFloat("volume"), 0.1f);
    EXPECT_EQ(store->getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
    EXPECT_EQ(store->getString(odd), binary);
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_FALSE(store->hasKey("unsaved"));
    EXPECT_FALSE(log.contains(LogLevel::Warning, ""));
}

TEST(SqlitePrefBackend, ValuesPassBetweenProcesses) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    // The lambda's locals are destroyed when it returns, so the child closes its store before it
    // exits. A failed check inside the child would not reach this process, so the result travels
    // as the exit code.
    EXPECT_EQ(test::runInChild([&] {
                  Log log;
                  auto store = openStore(path, log);
                  store->setInt("from-child", 42);
                  store->setString("who", "child");
                  return store->save() ? 0 : 1;
              }),
              0);
    {
        // The block closes this store before the next fork, as an SQLite connection must not be
        // carried into a child process.
        Log log;
        auto store = openStore(path, log);
        EXPECT_EQ(store->getInt("from-child"), 42);
        EXPECT_EQ(store->getString("who"), "child");
        store->setFloat("from-parent", 1.5f);
        store->deleteKey("who");
        ASSERT_TRUE(store->save());
    }
    EXPECT_EQ(test::runInChild([&] {
                  Log log;
                  auto store = openStore(path, log);
                  const bool ok = store->getFloat("from-parent") == 1.5f &&
                                  store->getInt("from-child") == 42 && !store->hasKey("who");
                  return ok ? 0 : 3;
              }),
              0);
}

TEST(SqlitePrefBackend, FailedCommitWritesNothingAndKeepsChangesPending) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    Log log;
    log.setEcho(false);
    auto store = openStore(path, log);
    store->setInt("seed", 1);
    ASSERT_TRUE(store->save());
    // Another connection makes the middle write of the next save fail.
    rawExec(path,
            "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'bad' "
            "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
    store->setInt("a", 1);
    store->setInt("bad", 2);
    store->setInt("c", 3);
    store->setInt("seed", 9);
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(log.contains(LogLevel::Error, "refused by test"));
    // The row for "a" is missing and "seed" still has its old value, so the whole transaction was
    // rolled back and not just the refused row.
    EXPECT_EQ(rawQuery(path, "SELECT key || '=' || int_value FROM prefs ORDER BY key"),
              std::vector<std::string>{"seed=1"});

    rawExec(path, "DROP TRIGGER refuse");
    // Nothing is set again here: the four values come from the changes kept after the failed save.
    ASSERT_TRUE(store->save());
    EXPECT_EQ(rawQuery(path, "SELECT key || '=' || int_value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"a=1", "bad=2", "c=3", "seed=9"}));
}

// One way to harm a saved file, with the limits on what the next opening may recover and the
// notice it must give.
struct Damage {
    const char* name;
    std::function<void(const std::string&)> apply;
    // Rows that must come back (of the 1000 written); a damage that hits pages keeps fewer.
    std::size_t keptAtLeast, keptAtMost;
    SaveNotice::Kind told;
};

// Each damage: the file is set aside byte for byte, every readable row comes back and stays in
// the fresh file, and the player is told how much was kept.
TEST(SqlitePrefBackend, DamagedFileIsSetAsideAndItsReadableRowsKept) {
    using Kind = SaveNotice::Kind;
    // The middle case rounds half the file size down to a multiple of 4096: 45056 bytes give
    // 20480, and the garbage covers two such blocks. The truncated case adds 100 so that the file
    // ends inside a block. How many rows those two hit depends on the layout, hence the wide range
    // from 0 to 1000.
    const Damage damages[] = {
        {"garbage over the header", [](const std::string& p) { overwrite(p, 0, 4096); }, 0, 0,
         Kind::Damaged},
        {"garbage in the middle",
         [](const std::string& p) { overwrite(p, fs::file_size(p) / 2 / 4096 * 4096, 8192); }, 0,
         1000, Kind::Damaged},
        {"truncated", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2 + 100); },
         0, 1000, Kind::Damaged},
        {"row of unknown type",
         [](const std::string& p) {
             // The file stays a valid database and only this row cannot be understood, so the 1000
             // others must all come back.
             rawExec(p, "INSERT INTO prefs VALUES ('x', 'bool', 1, NULL, NULL)");
         },
         1000, 1000, Kind::Damaged},
        {"wrong schema", [](const std::string& p) { rawExec(p, "CREATE TABLE other (a)"); }, 1000,
         1000, Kind::Damaged},
        {"replaced by an empty file", [](const std::string& p) { fs::resize_file(p, 0); }, 0, 0,
         Kind::Emptied},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string path = dir.file("prefs.db");
        {
            Log log;
            auto store = openStore(path, log);
            writeBatch(*store, 7);
            ASSERT_TRUE(store->save());
        }
        // The store has closed by now, so its rows are in the main file and not in a write-ahead
        // log that would escape the damage.
        damage.apply(path);
        // Read before the next opening, which moves the damaged file away and starts a fresh one.
        const std::string damagedBytes = readFile(path);

        Log log;
        log.setEcho(false);
        std::size_t kept = 0;
        {
            auto store = openStore(path, log);
            kept = store->values().size();
            EXPECT_GE(kept, damage.keptAtLeast);
            EXPECT_LE(kept, damage.keptAtMost);
            // Fewer rows may come back, but none with a wrong value.
            for (const auto& [key, value] : store->values())
                EXPECT_EQ(value, PrefValue(7)) << key;
            const auto notices = store->takeNotices();
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].kind, damage.told);
            EXPECT_EQ(notices[0].kept, kept);
            const auto copies = damagedCopies(dir.path());
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(readFile(copies[0]), damagedBytes);
            EXPECT_TRUE(loggedPrefsError(log, path, copies[0]));

            store->setInt("after", 5);
            ASSERT_TRUE(store->save());
        }
        // Drops the messages of the recovery so that the last check sees only those of the second
        // opening.
        log.clearRecent();
        auto store = openStore(path, log);
        // The recovered rows plus "after": the recovered ones were written to the fresh file, not
        // just held in memory.
        EXPECT_EQ(store->values().size(), kept + 1);
        EXPECT_EQ(store->getInt("after"), 5);
        EXPECT_TRUE(store->takeNotices().empty());
        EXPECT_FALSE(log.contains(LogLevel::Warning, ""));
    }
}

// A folder where the write-ahead log's files cannot be made (here: a folder stands where the log
// would go) still gives the saved settings; saves fail, keep their changes and succeed once the
// file can be written again.
TEST(SqlitePrefBackend, AnUnwritableFileIsReadAndSavesAreRetried) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    {
        Log log;
        auto store = openStore(path, log);
        store->setInt("Mission", 12);
        ASSERT_TRUE(store->save());
    }
    // Possible because the closed store removed its log file; SQLite cannot open a folder as its
    // log.
    fs::create_directory(path + "-wal");
    Log log;
    log.setEcho(false);
    auto store = openStore(path, log);
    EXPECT_EQ(store->getInt("Mission"), 12);
    EXPECT_TRUE(log.contains(LogLevel::Error, "read-only"));
    store->setInt("Mission", 13);
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->savingFails());
    const auto told = store->takeNotices();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, SaveNotice::Kind::Unsaved);
    // A file that cannot be written is not taken for a damaged one, so it stays in place.
    EXPECT_TRUE(damagedCopies(dir.path()).empty());

    fs::remove(path + "-wal");
    // The same store recovers without being reopened, and the pending 13 is written.
    EXPECT_TRUE(store->save());
    // This is the first notice in the list because takeNotices above already removed the earlier
    // one.
    EXPECT_EQ(store->takeNotices().at(0).kind, SaveNotice::Kind::SavingAgain);
    store.reset();
    auto again = openStore(path, log);
    EXPECT_EQ(again->getInt("Mission"), 13);
}

TEST(SqlitePrefBackend, EveryDamagedCopyIsKept) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    Log log;
    log.setEcho(false);
    for (int round = 1; round <= 3; ++round) {
        {
            auto store = openStore(path, log);
            store->setInt("x", round);
            ASSERT_TRUE(store->save());
        }
        overwrite(path, 0, 512);
        // Opening alone sets the file aside; the returned store is closed again at the end of this
        // statement.
        openStore(path, log);
        // The rounds can fall within the same second, so a name built from the time alone could
        // replace an earlier copy.
        EXPECT_EQ(damagedCopies(dir.path()).size(), static_cast<std::size_t>(round));
    }
}

TEST(SqlitePrefBackend, ProcessKilledDuringSavesLeavesOldOrNewState) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    // A new seed on each run varies the moment of the kill, and the trace shows it if a check
    // fails.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int lastBatch = 0;
    for (int round = 0; round < 6; ++round) {
        // The child sends one byte through this pipe after its first save, so the kill cannot come
        // before there is a complete batch to find.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            Log log;
            auto store = openStore(path, log);
            int batch = store->getInt("k0");
            // Limits the child's life in case the parent ends before killing it.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            for (bool first = true; std::chrono::steady_clock::now() < end; first = false) {
                writeBatch(*store, ++batch);
                // _exit ends the child without returning into the test framework it inherited from
                // the fork.
                if (!store->save())
                    _exit(2);
                if (first && write(ready[1], "s", 1) != 1)
                    _exit(3);
            }
            _exit(0);
        }
        // The parent must close its own writing end, or the read below would wait forever if the
        // child died without sending its byte.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        const int delayUs = std::uniform_int_distribution<int>(0, 40000)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting ensures that the killed process is gone, along with its file locks, before the
        // file is opened again. The asserts come after it so that a failure leaves no child
        // behind.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(started) << "the child failed before its first save";
        // A child that ended by itself, for example with code 2 after a failed save, was not
        // interrupted and proves nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;

        Log log;
        auto store = openStore(path, log);
        ASSERT_EQ(store->values().size(), 1000u) << "round " << round;
        const int batch = store->getInt("k0");
        // The child continued from the stored batch and saved at least once, so the number must
        // have grown.
        EXPECT_GT(batch, lastBatch);
        for (const auto& [key, value] : store->values()) {
            // A child killed while saving batch 8 may leave all keys at 7 or all at 8, but never a
            // mixture.
            ASSERT_EQ(value, PrefValue(batch)) << key << " in round " << round;
        }
        EXPECT_FALSE(log.contains(LogLevel::Warning, ""));
        lastBatch = batch;
    }
}

}  // namespace
}  // namespace engine
