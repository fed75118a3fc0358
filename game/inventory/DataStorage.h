#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"
#include "game/core/JsonText.h"
#include "game/inventory/PlainRecord.h"

// Keeps one plain record as JSON text in "data.json" in the persistent data folder. Saves replace
// the file atomically: a crash in the middle of one leaves the old text or the new, never a mix.
// The game's progress is not kept here (that is PrefStore); only the test behaviour aaaaa uses it.
class DataStorage : public engine::Singleton<DataStorage> {
public:
    static constexpr std::string_view kObjectName = "DataStorage";

    std::string gameDataFileName = "data.json";

    // Instance(engine): the live one, or a new object named "DataStorage" in the active scene.
    // That object is not kept across scene loads, so each scene gets its own.

    // The persistent data folder, then the file name.
    std::filesystem::path path() const;

    // Writes the record as the whole content of the file; false (and logged) when it could not be
    // written, in which case the file keeps what it held.
    template <PlainRecord T>
    bool Save(const T& obj);

    // The record read from the file. A file that is empty (never saved), missing or damaged
    // (not JSON, not an object, a member of the wrong type or range) gives a new record; damage
    // is logged as an error and the file is left as it is for the next save to replace.
    template <PlainRecord T>
    T Get();

    // Makes sure the file exists: an empty one is created when there is none.
    void validateFile();

    // Replaces the file's content with the text: written to temporaryPathFor(file) in the same
    // folder, flushed to disk, renamed over the file, and the folder flushed. False when any step
    // fails; the old file is then untouched and the temporary file removed.
    static bool replaceFile(const std::filesystem::path& file, std::string_view text,
                            engine::Log& log);
    static std::filesystem::path temporaryPathFor(const std::filesystem::path& file);

    // The record a file holds, or nothing when it is empty (logged as a debug line), unreadable
    // or damaged (logged as an error).
    template <PlainRecord T>
    static std::optional<T> readRecord(const std::filesystem::path& file, engine::Log& log);

private:
    // The file's JSON value, or nothing (and the reason logged) when it holds no usable text.
    static std::optional<nlohmann::json> readJson(const std::filesystem::path& file,
                                                  engine::Log& log);
    static void reportDamaged(const std::filesystem::path& file, const std::string& why,
                              engine::Log& log);
    bool usable() const;
};

template <PlainRecord T>
bool DataStorage::Save(const T& obj) {
    if (!usable())
        return false;
    validateFile();
    if (!replaceFile(path(), writeJsonText(recordToJson(obj)), engine().log()))
        return false;
    engine().log().debug("DATA", "dataSaved");
    return true;
}

template <PlainRecord T>
T DataStorage::Get() {
    if (!usable())
        return T{};
    validateFile();
    std::optional<T> record = readRecord<T>(path(), engine().log());
    if (!record)
        return T{};
    engine().log().debug("DATA", "dataRetrived");
    return std::move(*record);
}

template <PlainRecord T>
std::optional<T> DataStorage::readRecord(const std::filesystem::path& file, engine::Log& log) {
    const auto json = readJson(file, log);
    if (!json)
        return std::nullopt;
    T record;
    std::string error;
    if (!recordFromJson(*json, record, error)) {
        reportDamaged(file, error, log);
        return std::nullopt;
    }
    return record;
}
