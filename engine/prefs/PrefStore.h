#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SaveNotice.h"

namespace engine {

// A stored value keeps its type: reading a key as another type gives the default.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// One change since the last save: a new value, or a deletion when value is empty.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
};

// Where the store's values live between runs. commit() must apply every change or none.
class PrefBackend {
public:
    virtual ~PrefBackend() = default;
    // Every stored value. A backend that finds its storage damaged sets it aside, logs it and
    // returns what it could trust (nothing, usually).
    virtual std::map<std::string, PrefValue> loadAll() = 0;
    // Applies the changes atomically; false (and logged) when nothing could be written.
    virtual bool commit(const std::vector<PrefChange>& changes) = 0;
    // Why the last failed commit failed.
    virtual SaveFault lastFault() const { return SaveFault::Other; }

    // What loading found that the player must be told (damage, salvage); taken by the store.
    std::vector<SaveNotice> takeNotices() { return std::move(notices_); }
    // Blocks until every commit so far is durable, for a backend that writes later; false when
    // the last one could not be written.
    virtual bool waitDurable() { return true; }

protected:
    void notice(SaveNotice notice) { notices_.push_back(std::move(notice)); }

private:
    std::vector<SaveNotice> notices_;
};

// The game's persistent key-value settings. Reads and writes touch memory only (one key is written
// every frame in play); save() makes every change since the last save durable in one step.
class PrefStore {
public:
    PrefStore(std::unique_ptr<PrefBackend> backend, Log& log);

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the pending changes to the backend; they stay pending if the write fails.
    bool save();
    // save(), then waits until the backend has it durable: before quitting or going to the
    // background.
    bool saveDurably();
    bool hasUnsavedChanges() const { return !pending_.empty(); }
    // Whether the last save failed (and its changes wait for the next one).
    bool savingFails() const { return savingFails_; }

    // Notices for the player about the save: the backend's from loading, a failed save (once
    // until one succeeds), saving working again, and what the game itself reports.
    void notify(SaveNotice notice) { notices_.push_back(std::move(notice)); }
    std::vector<SaveNotice> takeNotices() { return std::move(notices_); }
    const std::vector<SaveNotice>& notices() const { return notices_; }

    const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }

private:
    void set(std::string_view key, PrefValue value);

    std::unique_ptr<PrefBackend> backend_;
    Log& log_;
    std::map<std::string, PrefValue, std::less<>> values_;
    // Keys changed since the last save, with their latest value (empty for a deletion).
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    bool savingFails_ = false;
    std::vector<SaveNotice> notices_;
};

// Keeps values in memory only: tests, and runs without a data folder.
class MemoryPrefBackend : public PrefBackend {
public:
    std::map<std::string, PrefValue> loadAll() override { return stored; }
    bool commit(const std::vector<PrefChange>& changes) override;
    std::map<std::string, PrefValue> stored;
};

// An SQLite database file; a damaged file is renamed aside with a timestamp and the store starts
// empty, so the game never crashes on it and never overwrites it.
std::unique_ptr<PrefBackend> makeSqlitePrefBackend(const std::string& databasePath, Log& log);

}  // namespace engine
