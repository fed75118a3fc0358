/*
 * Exercises saving and loading of GameData in two ways: through the shared DataStorage, and
 * directly on the file at path(). The direct way passes fileExists first, which also logs the
 * failure, so its callers just return.
 */
#include "game/inventory/aaaaa.h"

#include "engine/core/Engine.h"
#include "game/core/JsonText.h"
#include "game/inventory/DataStorage.h"

namespace {

constexpr const char* kModule = "DATA";
constexpr const char* kNoFile = "Cannot load game data!";

}  // namespace

void aaaaa::onCreate() {
    DataStorage& storage = DataStorage::Instance(engine());
    GameData data;
    data.lisl.push_back(1);
    data.lisl.push_back(3);
    storage.Save(data);
    for (std::int32_t number : storage.Get<GameData>().lisl) {
        engine().log().debug(kModule, std::to_string(number));
    }
}

void aaaaa::SaveObj() {
    if (!field) {
        engine().log().warning(kModule, "aaaaa has no input field");
        return;
    }
    // A new record is saved, so everything but Name goes out at its default.
    GameData data;
    data.Name = field->text();
    DataStorage::Instance(engine()).Save(data);
}

void aaaaa::GetData() {
    if (!tt) {
        engine().log().warning(kModule, "aaaaa has no label");
        return;
    }
    tt->setText(DataStorage::Instance(engine()).Get<GameData>().Name);
}

std::filesystem::path aaaaa::path() const {
    return engine().app().dataFolder() / gameDataFileName;
}

bool aaaaa::fileExists() const {
    std::error_code ec;
    // An empty folder is refused first, since path() would then be a bare file name resolved
    // against the working directory. The error code keeps a failed file query from throwing; it
    // counts as no file.
    if (engine().app().dataFolder().empty() || !std::filesystem::is_regular_file(path(), ec)) {
        engine().log().error(kModule, kNoFile);
        return false;
    }
    return true;
}

void aaaaa::Save(const GameData& obj) {
    if (!fileExists())
        return;
    DataStorage::replaceFile(path(), writeJsonText(recordToJson(obj)), engine().log());
}

GameData aaaaa::Retrive() {
    if (!fileExists())
        return GameData{};
    // A file that yields no record gives a new one, the same as a missing file.
    return DataStorage::readRecord<GameData>(path(), engine().log()).value_or(GameData{});
}
