/*
 * Checks the path of a GameData record to data.json and back through DataStorage, and through the
 * aaaaa behaviour that sits on top of it. Each test gets its own temporary data folder and a small
 * loaded scene, since the storage object lives in the scene and is replaced after a load. The
 * tests compare the raw file text as well as the returned record, so a change to the JSON layout
 * shows up here even when reading and writing still agree with each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/inventory/DataStorage.h"
#include "game/inventory/GameData.h"
#include "game/inventory/aaaaa.h"
#include "tests/engine/prefs/PrefTestSupport.h"

namespace {

using engine::LogLevel;

struct DataStorageTest : ::testing::Test {
    engine::test::TempDir temp;
    engine::Engine engine;
    std::filesystem::path folder = temp.path() / "fresh-install";

    void SetUp() override {
        engine::resetClassValues();
        engine.app().setDataFolder(folder);
        engine.log().setEcho(false);
        engine.registerScene("S", [](engine::Scene& s) { s.createObject("Ground"); });
        engine.loadScene("S");
    }
    std::filesystem::path file() const { return folder / "data.json"; }
    std::string contents() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Puts raw text in the file without going through DataStorage, which lets a test plant damaged
    // content. The folder is created first because an ofstream does not make missing directories.
    void write(const std::string& text) {
        std::filesystem::create_directories(folder);
        std::ofstream(file(), std::ios::binary) << text;
    }
};

GameData named(std::string name, std::vector<std::int32_t> numbers) {
    GameData data;
    data.Name = std::move(name);
    data.lisl = std::move(numbers);
    return data;
}

}  // namespace

TEST_F(DataStorageTest, FirstSaveCreatesTheFileAndGetReadsTheSameFieldsBack) {
    DataStorage& storage = DataStorage::Instance(engine);
    EXPECT_EQ(storage.path(), file());
    ASSERT_TRUE(storage.Save(named("Ana", {1, 3, -7})));
    EXPECT_EQ(contents(), R"({"Name":"Ana","lisl":[1,3,-7]})");
    // A save goes through a temporary file beside the real one, and none may remain once it has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(DataStorage::temporaryPathFor(file())));

    const GameData back = storage.Get<GameData>();
    EXPECT_EQ(back.Name, "Ana");
    EXPECT_EQ(back.lisl, (std::vector<std::int32_t>{1, 3, -7}));
    EXPECT_TRUE(engine.log().contains(LogLevel::Debug, "dataSaved"));
    EXPECT_TRUE(engine.log().contains(LogLevel::Debug, "dataRetrived"));
}

TEST_F(DataStorageTest, OneInstancePerSceneAndANewOneAfterASceneLoad) {
    DataStorage& first = DataStorage::Instance(engine);
    EXPECT_EQ(&DataStorage::Instance(engine), &first);
    EXPECT_EQ(first.object().name(), "DataStorage");
    // The load destroys the component, so the plain reference must not be used after it; the Ref
    // can still be asked and turns false.
    const engine::Ref<DataStorage> before = &first;

    engine.loadScene("S");
    EXPECT_FALSE(before);
    DataStorage& next = DataStorage::Instance(engine);
    EXPECT_EQ(next.object().name(), "DataStorage");
    EXPECT_EQ(&DataStorage::Instance(engine), &next);
}

TEST_F(DataStorageTest, AFailedSaveLeavesTheOldFileWhole) {
    DataStorage& storage = DataStorage::Instance(engine);
    ASSERT_TRUE(storage.Save(named("Old", {1})));
    const std::string old = contents();
    // A folder where the temporary file belongs makes the write fail, even for root.
    std::filesystem::create_directory(DataStorage::temporaryPathFor(file()));

    // Since the failure comes while the temporary file is being written, data.json has not been
    // touched and the old record can still be read.
    EXPECT_FALSE(storage.Save(named("New", {2})));
    EXPECT_EQ(contents(), old);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "cannot save"));
    EXPECT_EQ(storage.Get<GameData>().Name, "Old");
}

TEST_F(DataStorageTest, EmptyOrDamagedFilesGiveANewRecordAndStayAsTheyAre) {
    struct Case {
        const char* text;
        bool damaged;
        std::string name;
        std::vector<std::int32_t> numbers;
    };
    // A damaged record is dropped whole: with "lisl":[1,2.5] the name "Bo" is readable, yet the
    // placeholder comes back. Numbers must be integers that fit 32 bits, and 4294967296 is 2 to
    // the power of 32. An empty file and unknown members do not count as damage.
    const std::vector<Case> cases = {
        {"", false, std::string(kPlaceholderName), {}},  // made by validateFile, never saved
        {R"({"Name":"Bo"})", false, "Bo", {}},           // a missing member keeps its default
        {R"({"Name":"Bo","lisl":[2],"extra":true})", false, "Bo", {2}},
        {R"({"Name":"Bo","lis)", true, std::string(kPlaceholderName), {}},
        {R"([1,2])", true, std::string(kPlaceholderName), {}},
        {R"({"Name":5})", true, std::string(kPlaceholderName), {}},
        {R"({"Name":"Bo","lisl":[1,2.5]})", true, std::string(kPlaceholderName), {}},
        {R"({"Name":"Bo","lisl":[4294967296]})", true, std::string(kPlaceholderName), {}},
        {"\xff\xfe garbage", true, std::string(kPlaceholderName), {}},
    };
    DataStorage& storage = DataStorage::Instance(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        // Clears the messages of the previous row, whose damage report would otherwise be found
        // again.
        engine.log().clearRecent();
        const GameData got = storage.Get<GameData>();
        EXPECT_EQ(got.Name, c.name);
        EXPECT_EQ(got.lisl, c.numbers);
        EXPECT_EQ(engine.log().contains(LogLevel::Error, "data.json is damaged"), c.damaged);
        // Reading must not repair or rewrite the file, so the damaged text is still there
        // afterwards.
        EXPECT_EQ(contents(), c.text);
    }
}

TEST_F(DataStorageTest, TestBehaviourSavesAndShowsANameAndNeverMakesTheFileItself) {
    aaaaa* test = nullptr;
    engine.registerScene("Test", [&](engine::Scene& s) {
        engine::Object& o = s.createObject("Tester");
        o.setActive(false);  // its creation step, the self-test, waits until it is shown
        test = &o.add<aaaaa>();
        test->tt = &o.createChild("Label").add<engine::Text>();
        test->field = &o.createChild("Field").add<engine::Text>("abc");
    });
    engine.loadScene("Test");

    // With no file yet, this Save must write nothing and not create one, and the Retrive that
    // follows reports an error and returns the placeholder record.
    test->Save(named("direct", {}));
    EXPECT_EQ(test->Retrive().Name, kPlaceholderName);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "Cannot load game data!"));
    EXPECT_FALSE(std::filesystem::exists(file()));

    // Activation runs the delayed self-test, which logs the numbers looked for below.
    test->object().setActive(true);
    std::vector<std::string> numbers;
    for (const auto& line : engine.log().recent()) {
        // Other messages are passed over; what counts is that these two appear once each and in
        // this order.
        if (line.message == "1" || line.message == "3")
            numbers.push_back(line.message);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "3"}));

    // SaveObj stores the text of field, "abc", and GetData puts the stored name into tt, so the
    // label proves the round trip.
    test->SaveObj();
    test->GetData();
    EXPECT_EQ(test->tt->text(), "abc");
    // The same call that wrote nothing at the start works now, because the steps in between have
    // left a file to write to.
    test->Save(named("direct", {9}));
    EXPECT_EQ(test->Retrive().Name, "direct");
    EXPECT_EQ(test->Retrive().lisl, (std::vector<std::int32_t>{9}));
}
