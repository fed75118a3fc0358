#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/inventory/GameData.h"

// The test behaviour of the JSON file store: once created it saves a record through DataStorage
// and logs what it reads back; its buttons save and show a name. Its direct Save and Retrive
// work only on a file that already exists and never create one.
class aaaaa : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tt;
    // The typed text of the input field.
    engine::Ref<engine::Text> field;
    engine::Ref<engine::Object> g;  // set in the scene, not read
    std::string gameDataFileName = "data.json";

    // Saves a GameData named after the input field's text.
    void SaveObj();
    // Shows the saved name in the label.
    void GetData();

    // Replace or read the file at this behaviour's path directly, without DataStorage; without
    // the file they log "Cannot load game data!", write nothing and read a new record.
    void Save(const GameData& obj);
    GameData Retrive();

protected:
    // The self-test: save a record holding 1 and 3, read it back, log each number.
    void onCreate() override;

private:
    std::filesystem::path path() const;
    // False, with the error line, when there is no file to work on.
    bool fileExists() const;
};
