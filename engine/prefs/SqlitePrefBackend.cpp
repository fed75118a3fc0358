// The settings store's SQLite file.
//
// Durability: the file runs in WAL mode with synchronous=FULL. In WAL mode a commit is one append
// to the -wal file followed by one fsync of it, and SQLite syncs the folder when it creates the
// -wal file, so once commit() returns the change survives a crash or a power loss; a process
// killed mid-save leaves an incomplete WAL tail that fails its checksum and is ignored on the next
// open, so the old state is seen. DELETE mode with synchronous=FULL was not chosen because its
// commit point is the unlink of the journal, which SQLite does not sync the folder for (only
// synchronous=EXTRA does), so a power loss right after a save could roll it back; it also costs
// three or more fsyncs per save against WAL's one. Where WAL cannot be enabled (a file system
// without shared memory), the file falls back to DELETE mode with synchronous=EXTRA.
//
// A damaged file (not a database, failed quick_check, unexpected schema, a row that cannot be
// read back, 0 bytes) is closed without being written to, renamed aside with its companions,
// logged, and replaced by a fresh file holding every row that still read back. Other failures
// (locked, read-only folder, disk full) leave the file alone: it is opened read-only so the
// settings still load, saves report failure, and each save tries to open it for writing again.

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/DurableFile.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kModule = "PREFS";
constexpr int kBusyTimeoutMs = 1000;
constexpr int kSchemaVersion = 1;
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

struct Column {
    std::string name;
    std::string type;
    int notNull;
    int primaryKey;
    bool operator==(const Column&) const = default;
};

const std::vector<Column>& expectedColumns() {
    static const std::vector<Column> columns = {
        {"key", "TEXT", 1, 1},        {"type", "TEXT", 1, 0},       {"int_value", "INTEGER", 0, 0},
        {"real_value", "REAL", 0, 0}, {"text_value", "TEXT", 0, 0},
    };
    return columns;
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// A statement prepared once for the life of the connection.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { reset(); }

    int prepare(sqlite3* db, const char* sql) {
        reset();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    void reset() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

struct Problem {
    bool damaged;
    std::string reason;
    // The file had 0 bytes: something replaced the save, nothing is left to read.
    bool emptied = false;
};

// SQLite takes a read-only open as a URI; a path's own '%', '?' and '#' must not read as syntax.
std::string fileUri(const std::string& path, const char* options) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + options;
}

SaveFault faultOf(int code, int systemErrno) {
    if (systemErrno == ENOSPC || (code & 0xff) == SQLITE_FULL)
        return SaveFault::DiskFull;
    if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM)
        return SaveFault::ReadOnly;
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return SaveFault::ReadOnly;
        default:
            return SaveFault::Other;
    }
}

class SqlitePrefBackend final : public PrefBackend {
public:
    SqlitePrefBackend(std::string path, Log& log) : path_(std::move(path)), log_(log) {
        const fs::path parent = fs::path(path_).parent_path();
        std::error_code ec;
        if (!parent.empty() && !fs::exists(parent, ec)) {
            fs::create_directories(parent, ec);
            if (ec) {
                log_.error(kModule, "cannot create the settings folder '" + parent.string() +
                                        "': " + ec.message() + "; settings will not be saved");
                fault_ =
                    ec == std::errc::no_space_on_device ? SaveFault::DiskFull : SaveFault::ReadOnly;
                return;
            }
        }
        handleOpen(open());
    }

    ~SqlitePrefBackend() override { close(); }

    std::map<std::string, PrefValue> loadAll() override {
        std::map<std::string, PrefValue> values;
        if (db_) {
            if (auto problem = readRows(select_.get(), values)) {
                handleOpen(problem);
                values.clear();
                if (db_)
                    readRows(select_.get(), values);
            }
        }
        // Rows salvaged from a damaged file that the fresh one could not take still count.
        values.merge(salvaged_);
        salvaged_.clear();
        log_.debug(kModule,
                   "loaded " + std::to_string(values.size()) + " settings from '" + path_ + "'");
        return values;
    }

    SaveFault lastFault() const override { return fault_; }

    bool commit(const std::vector<PrefChange>& changes) override {
        if (!db_ || readOnly_) {
            close();
            handleOpen(open());
        }
        if (!db_ || readOnly_) {
            log_.error(kModule, "settings file '" + path_ + "' is not open; " +
                                    std::to_string(changes.size()) + " changes not saved");
            return false;
        }
        if (changes.empty())
            return true;
        if (int rc = step(begin_.get()); rc != SQLITE_DONE)
            return fail(rc, "BEGIN", changes);
        for (const auto& change : changes) {
            sqlite3_stmt* stmt = change.value ? upsert_.get() : delete_.get();
            sqlite3_bind_text64(stmt, 1, change.key.data(), change.key.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
            if (change.value)
                bindValue(stmt, *change.value);
            if (int rc = step(stmt); rc != SQLITE_DONE) {
                return fail(rc, "writing '" + change.key + "'", changes);
            }
        }
        if (int rc = step(commit_.get()); rc != SQLITE_DONE)
            return fail(rc, "COMMIT", changes);
        return true;
    }

private:
    // Runs a prepared statement to completion and readies it for the next use.
    int step(sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            lastError_ = sqlite3_errmsg(db_);
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc;
    }

    bool fail(int rc, const std::string& what, const std::vector<PrefChange>& changes) {
        fault_ = faultOf(rc, sqlite3_system_errno(db_));
        log_.error(kModule, "saving " + std::to_string(changes.size()) + " settings to '" + path_ +
                                "' failed at " + what + ": " + lastError_ + " (code " +
                                std::to_string(rc) + "); nothing was written");
        if (!sqlite3_get_autocommit(db_)) {
            if (step(rollback_.get()) != SQLITE_DONE) {
                log_.error(kModule, "rolling back the settings save failed: " + lastError_);
            }
        }
        return false;
    }

    static void bindValue(sqlite3_stmt* stmt, const PrefValue& value) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_text(stmt, 2, kTypeInt, -1, SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(stmt, 2, kTypeFloat, -1, SQLITE_STATIC);
            // SQLite stores NaN as NULL; a float row with NULL reads back as NaN.
            if (!std::isnan(*f))
                sqlite3_bind_double(stmt, 4, static_cast<double>(*f));
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_text(stmt, 2, kTypeString, -1, SQLITE_STATIC);
            sqlite3_bind_text64(stmt, 5, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }

    std::optional<Problem> readRow(sqlite3_stmt* stmt, std::map<std::string, PrefValue>& values) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
            return Problem{true, "a row has a key that is not text"};
        }
        std::string key = columnText(stmt, 0);
        const std::string type = columnText(stmt, 1);
        const auto bad = [&](const std::string& why) {
            return Problem{true, "row '" + key + "' " + why};
        };
        if (type == kTypeInt) {
            if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER)
                return bad("has no integer value");
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max()) {
                return bad("has an integer out of range");
            }
            values.emplace(std::move(key), static_cast<std::int32_t>(v));
        } else if (type == kTypeFloat) {
            const int column = sqlite3_column_type(stmt, 3);
            if (column == SQLITE_NULL) {
                values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            } else if (column == SQLITE_FLOAT) {
                values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 3)));
            } else {
                return bad("has no float value");
            }
        } else if (type == kTypeString) {
            if (sqlite3_column_type(stmt, 4) != SQLITE_TEXT)
                return bad("has no text value");
            values.emplace(std::move(key), columnText(stmt, 4));
        } else {
            return bad("has an unknown type '" + type + "'");
        }
        return std::nullopt;
    }

    // Every row that reads back goes into `values`; a row that does not is left out. A problem
    // (damage) when any row was left out or the rows could not all be stepped through.
    std::optional<Problem> readRows(sqlite3_stmt* stmt, std::map<std::string, PrefValue>& values) {
        std::optional<Problem> first;
        std::size_t unread = 0;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (auto bad = readRow(stmt, values)) {
                ++unread;
                if (!first)
                    first = std::move(bad);
            }
        }
        if (rc != SQLITE_DONE && !first)
            first = sqliteProblem(rc, "reading the settings");
        sqlite3_reset(stmt);
        unreadRows_ = unread;
        if (first && unread > 1)
            first->reason += " (and " + std::to_string(unread - 1) + " more rows)";
        return first;
    }

    // Keeps every readable row of a damaged file before it is set aside.
    void salvage() {
        Statement stmt;
        if (stmt.prepare(db_, "SELECT key, type, int_value, real_value, text_value FROM prefs") ==
            SQLITE_OK) {
            readRows(stmt.get(), salvaged_);
        }
    }

    // Writes the salvaged rows into the fresh file, so the next run finds them too.
    void keepSalvage() {
        if (!db_)
            return;
        std::vector<PrefChange> changes;
        for (const auto& [key, value] : salvaged_)
            changes.push_back({key, value});
        if (commit(changes))
            salvaged_.clear();
    }

    std::optional<Problem> sqliteProblem(int rc, const std::string& what) {
        fault_ = faultOf(rc, db_ ? sqlite3_system_errno(db_) : 0);
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return Problem{isDamage(rc), what + ": " + message};
    }

    // Runs a statement to its end, keeping the first `columns` columns of each row as text.
    std::optional<Problem> query(const char* sql, std::vector<std::vector<std::string>>* rows,
                                 int columns = 1) {
        Statement stmt;
        int rc = stmt.prepare(db_, sql);
        if (rc != SQLITE_OK)
            return sqliteProblem(rc, sql);
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            if (!rows)
                continue;
            auto& row = rows->emplace_back();
            for (int c = 0; c < columns; ++c)
                row.push_back(columnText(stmt.get(), c));
        }
        if (rc != SQLITE_DONE)
            return sqliteProblem(rc, sql);
        return std::nullopt;
    }

    std::optional<Problem> execute(const char* sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
        if (rc == SQLITE_OK)
            return std::nullopt;
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return Problem{isDamage(rc), message};
    }

    // Checks the existing content with reads only, then sets the file up for writing.
    std::optional<Problem> open() {
        readOnly_ = false;
        const bool existed = exists(path_);
        std::error_code ec;
        if (existed && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) {
            // SQLite would take it as a new database; but we never leave a file empty, so a save
            // was replaced by it (a copy that failed, a sync tool).
            return Problem{true, "the file is empty (0 bytes)", true};
        }
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        if (rc != SQLITE_OK)
            return sqliteProblem(rc, "opening");
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Until the file is known to be sound, closing must not checkpoint a WAL into it.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        std::vector<std::vector<std::string>> rows;
        if (auto p = query("PRAGMA quick_check", &rows))
            return p;
        if (rows.empty() || rows[0][0] != "ok") {
            std::string found = rows.empty() ? "no result" : "";
            for (std::size_t i = 0; i < rows.size() && i < 3; ++i) {
                if (i)
                    found += "; ";
                found += rows[i][0];
            }
            for (char& c : found)
                c = c == '\n' ? ' ' : c;
            return Problem{true, "quick_check: " + found};
        }

        rows.clear();
        if (auto p = query("SELECT type, name FROM sqlite_master ORDER BY name", &rows, 2)) {
            return p;
        }
        const bool fresh = rows.empty();
        if (!fresh) {
            const std::vector<std::vector<std::string>> expected = {
                {"table", "prefs"}, {"index", "sqlite_autoindex_prefs_1"}};
            if (rows != expected)
                return Problem{true, "unexpected schema"};
            rows.clear();
            if (auto p = query("PRAGMA table_info(prefs)", &rows, 6))
                return p;
            std::vector<Column> columns;
            for (const auto& r : rows) {
                columns.push_back({r[1], r[2], r[3] == "1" ? 1 : 0, r[5] == "1" ? 1 : 0});
            }
            if (columns != expectedColumns())
                return Problem{true, "unexpected columns in prefs"};
        }

        rows.clear();
        if (auto p = query("PRAGMA journal_mode = WAL", &rows))
            return p;
        const bool wal = !rows.empty() && rows[0][0] == "wal";
        if (!wal) {
            log_.warning(kModule, "WAL is not available for '" + path_ +
                                      "'; using a rollback journal with synchronous=EXTRA");
            if (auto p = query("PRAGMA journal_mode = DELETE", nullptr))
                return p;
        }
        if (auto p = execute(wal ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = EXTRA")) {
            return p;
        }
        // Only macOS needs these for fsync to reach the disk; elsewhere they do nothing.
        if (auto p = execute("PRAGMA fullfsync = ON; PRAGMA checkpoint_fullfsync = ON"))
            return p;
        if (fresh) {
            if (auto p = execute(kCreateSchema))
                return p;
        }
        if (!existed)
            syncFolderOf(path_);

        const std::pair<Statement*, const char*> statements[] = {
            {&select_, "SELECT key, type, int_value, real_value, text_value FROM prefs"},
            {&upsert_,
             "INSERT OR REPLACE INTO prefs (key, type, int_value, real_value, text_value) "
             "VALUES (?1, ?2, ?3, ?4, ?5)"},
            {&delete_, "DELETE FROM prefs WHERE key = ?1"},
            {&begin_, "BEGIN IMMEDIATE"},
            {&commit_, "COMMIT"},
            {&rollback_, "ROLLBACK"},
        };
        for (auto [statement, sql] : statements) {
            if (int rc2 = statement->prepare(db_, sql); rc2 != SQLITE_OK) {
                return sqliteProblem(rc2, sql);
            }
        }
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        log_.debug(kModule, "opened '" + path_ + "' (journal_mode=" + (wal ? "wal" : "delete") +
                                ", synchronous=" + (wal ? "full" : "extra") + ", schema " +
                                std::to_string(kSchemaVersion) + ")");
        return std::nullopt;
    }

    void close() {
        for (Statement* s : {&select_, &upsert_, &delete_, &begin_, &commit_, &rollback_}) {
            s->reset();
        }
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
        readOnly_ = false;
    }

    void handleOpen(const std::optional<Problem>& problem) {
        if (!problem)
            return;
        // A damaged file is set aside as found: no checkpoint of its WAL on the way out.
        if (db_ && problem->damaged) {
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            salvage();
        }
        close();
        if (problem->damaged) {
            const std::size_t kept = salvaged_.size(), lost = unreadRows_;
            if (setAside(problem->reason)) {
                keepSalvage();
                notice({problem->emptied ? SaveNotice::Kind::Emptied : SaveNotice::Kind::Damaged,
                        "settings", kept, lost});
            }
        } else {
            openReadOnly(problem->reason);
        }
    }

    // The file cannot be written (read-only folder or medium, no room for the write-ahead log's
    // files): read what it holds so play goes on with the player's settings.
    void openReadOnly(const std::string& reason) {
        if (!exists(path_)) {
            log_.error(kModule, "cannot create the settings file '" + path_ + "' (" + reason +
                                    "); settings will not be saved");
            return;
        }
        // "immutable" reads without the write-ahead log's files, for a folder where they cannot
        // be made; tried last because it does not see changes still in the log.
        for (const char* options : {"mode=ro", "immutable=1"}) {
            const std::string uri = fileUri(path_, options);
            if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                nullptr) == SQLITE_OK &&
                select_.prepare(db_,
                                "SELECT key, type, int_value, real_value, text_value "
                                "FROM prefs") == SQLITE_OK &&
                !query("SELECT count(*) FROM prefs", nullptr)) {
                readOnly_ = true;
                log_.error(kModule, "cannot write the settings file '" + path_ + "' (" + reason +
                                        "); read it read-only (" + options +
                                        "), saves will be retried");
                return;
            }
            close();
        }
        log_.error(kModule, "cannot use the settings file '" + path_ + "' (" + reason +
                                "); starting with empty settings that will not be saved");
    }

    // Moves the damaged file and its companions aside, then starts a fresh file. False when the
    // file could not be moved and is left untouched.
    bool setAside(const std::string& reason) {
        const std::string base = path_ + ".damaged-" + timestamp();
        std::string aside;
        for (int n = 1; n < 1000 && aside.empty(); ++n) {
            std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
            bool taken = exists(candidate);
            for (const char* suffix : kCompanions)
                taken = taken || exists(candidate + suffix);
            if (!taken)
                aside = std::move(candidate);
        }
        std::error_code ec;
        std::string failed;
        if (aside.empty()) {
            failed = "no free name next to it";
        } else {
            // Companions first: a -wal left next to a fresh file would be replayed into it.
            for (const char* suffix : kCompanions) {
                if (exists(path_ + suffix)) {
                    fs::rename(path_ + suffix, aside + suffix, ec);
                    if (ec) {
                        failed = "renaming '" + path_ + suffix + "': " + ec.message();
                        break;
                    }
                }
            }
            if (failed.empty() && exists(path_)) {
                fs::rename(path_, aside, ec);
                if (ec)
                    failed = "renaming it: " + ec.message();
            }
        }
        if (!failed.empty()) {
            log_.error(kModule, "settings file '" + path_ + "' is damaged (" + reason +
                                    ") and could not be moved aside (" + failed +
                                    "); it is left untouched and settings will not be saved");
            return false;
        }
        syncFolderOf(path_);
        log_.error(kModule, "settings file '" + path_ + "' is damaged (" + reason +
                                "); moved it to '" + aside + "' and starting with empty settings");
        if (auto problem = open()) {
            close();
            log_.error(kModule, "cannot create a fresh settings file '" + path_ + "' (" +
                                    problem->reason + "); settings will not be saved");
        }
        return true;
    }

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    std::string lastError_;
    bool readOnly_ = false;
    SaveFault fault_ = SaveFault::Other;
    // Rows read from a damaged file, until the fresh file holds them.
    std::map<std::string, PrefValue> salvaged_;
    std::size_t unreadRows_ = 0;
    Statement select_, upsert_, delete_, begin_, commit_, rollback_;
};

}  // namespace

std::unique_ptr<PrefBackend> makeSqlitePrefBackend(const std::string& databasePath, Log& log) {
    return std::make_unique<SqlitePrefBackend>(databasePath, log);
}

}  // namespace engine
