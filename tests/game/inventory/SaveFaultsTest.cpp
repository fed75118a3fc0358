// One row per fault a save meets: the damage, what the player is told, what is kept.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/prefs/PrefTestSupport.h"
#include "tests/game/inventory/InventoryScene.h"

namespace {

using namespace inventory_test;
using engine::SaveFault;

// Keeps values in memory and refuses every commit while `refuse` is set, as a full disk or a
// read-only folder would.
class RefusingBackend : public engine::MemoryPrefBackend {
public:
    // While a reason is set, the base class is not called, so nothing of the refused batch reaches
    // stored.
    bool commit(const std::vector<engine::PrefChange>& changes) override {
        return !refuse && MemoryPrefBackend::commit(changes);
    }
    SaveFault lastFault() const override { return refuse.value_or(SaveFault::Other); }
    // Empty means commits go through. A value both blocks them and is the reason given by
    // lastFault.
    std::optional<SaveFault> refuse;
};

// The amount is raw JSON text, not a number, so a caller can pass a quoted "9" and get a stack of
// the wrong type.
std::string stack(ItemId id, const std::string& amount) {
    return R"({"itemID":)" + std::to_string(id) + R"(,"itemValue":)" + amount + "}";
}
// Three stacks, of which the middle one has its amount as a string. Wood:23 and Stone:9 are what a
// reader can still recover.
const std::string kOneBadStack = "{\"Items\":[" + stack(Wood, "23") + "," + stack(Stone, "\"9\"") +
                                 "," + stack(Stone, "9") + "]}";
// Cut off inside the first item, so the parser fails and no stack can be recovered.
const std::string kNoParse = R"({"Items":[{"itemID":45)";

// One row of the table. The test runs before, opens and restores the scene, runs play, advances
// one frame, looks for told in the notice and ends with kept. A fault in stored data belongs in
// before, as it must be there when the scene loads; a refused save belongs in play.
struct Fault {
    const char* damage;
    // Breaks the save before the scene opens; the backend is reached through `refusing`.
    std::function<void(InventoryScene&, RefusingBackend&)> before;
    // Done in play after the restore (a save that fails), may be empty.
    std::function<void(InventoryScene&, RefusingBackend&)> play;
    const char* told;
    // Runs last, so it may change the scene and the backend further, as keptUntilSavingWorks does.
    std::function<void(InventoryScene&, RefusingBackend&)> kept;
};

// Finds keys by their beginning, since the test does not know what follows "damaged-" in the name
// of a copy set aside.
std::vector<std::string> keysStartingWith(const engine::PrefStore& prefs, const std::string& head) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : prefs.values()) {
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        if (key.rfind(head, 0) == 0)
            keys.push_back(key);
    }
    return keys;
}

void refuseSaves(SaveFault fault, InventoryScene& scene, RefusingBackend& backend) {
    // The refusal has to be in place before the item is added, or a save of the new stack could
    // get through.
    backend.refuse = fault;
    scene.main->addProducedItem(Wood, 4);
}

// Covers both halves of a refused save. First the stack lives only in the scene: the inventory
// shows Wood:4, the backend has no DataInventory and the store knows it has unsaved changes. Once
// the refusal is lifted, time alone must bring the save about, with no further change to the
// inventory.
void keptUntilSavingWorks(InventoryScene& scene, RefusingBackend& backend) {
    EXPECT_EQ(InventoryScene::stacksOf(*scene.main), std::vector<std::string>{"Wood:4"});
    EXPECT_EQ(backend.stored.count("DataInventory"), 0u);
    EXPECT_TRUE(scene.prefs().hasUnsavedChanges());
    backend.refuse.reset();
    scene.frame(10.5);  // the retry of a failed save
    scene.frame();
    EXPECT_FALSE(scene.prefs().hasUnsavedChanges());
    // 45 is Wood's ID. The stored text is read from the backend itself, so a value held only in
    // the store's memory would not pass.
    EXPECT_NE(std::get<std::string>(backend.stored.at("DataInventory")).find("\"itemID\":45"),
              std::string::npos);
    EXPECT_NE(scene.controller->NotifcationText->text().find("save.working"), std::string::npos);
}

}  // namespace

TEST(SaveFaults, NoFaultLosesWhatCanBeReadAndThePlayerIsTold) {
    const Fault faults[] = {
        {"one stack of the saved inventory damaged",
         [](InventoryScene& s, RefusingBackend&) {
             s.prefs().setString("DataInventory", kOneBadStack);
         },
         nullptr, "save.damaged.items",
         [](InventoryScene& s, RefusingBackend&) {
             EXPECT_EQ(InventoryScene::stacksOf(*s.main),
                       (std::vector<std::string>{"Wood:23", "Stone:9"}));
             // Exactly one copy is expected, and it must equal the damaged text character for
             // character, including the stack that could not be read.
             const auto aside = keysStartingWith(s.prefs(), "DataInventory.damaged-");
             ASSERT_EQ(aside.size(), 1u);
             EXPECT_EQ(s.prefs().getString(aside[0]), kOneBadStack);
         }},
        {"the saved inventory does not parse",
         [](InventoryScene& s, RefusingBackend&) {
             s.prefs().setString("DataInventory", kNoParse);
         },
         nullptr, "save.damaged.items",
         [](InventoryScene& s, RefusingBackend&) {
             EXPECT_TRUE(InventoryScene::stacksOf(*s.main).empty());
             const auto aside = keysStartingWith(s.prefs(), "DataInventory.damaged-");
             ASSERT_EQ(aside.size(), 1u);
             EXPECT_EQ(s.prefs().getString(aside[0]), kNoParse);
             // An unrelated value still reads as before, so the loss stays within the inventory.
             EXPECT_EQ(saved_keys::read(s.prefs(), saved_keys::Mission), 5);
         }},
        {"the disk is full", nullptr,
         [](InventoryScene& s, RefusingBackend& b) { refuseSaves(SaveFault::DiskFull, s, b); },
         "save.unsaved.diskfull", keptUntilSavingWorks},
        {"the save folder is read-only", nullptr,
         [](InventoryScene& s, RefusingBackend& b) { refuseSaves(SaveFault::ReadOnly, s, b); },
         "save.unsaved.readonly", keptUntilSavingWorks},
        {"the browser's storage is full", nullptr,
         [](InventoryScene& s, RefusingBackend& b) { refuseSaves(SaveFault::StorageFull, s, b); },
         "save.unsaved.storagefull", keptUntilSavingWorks},
        {"the browser's storage is turned off", nullptr,
         [](InventoryScene& s, RefusingBackend& b) {
             refuseSaves(SaveFault::StorageDisabled, s, b);
         },
         "save.unsaved.storageoff", keptUntilSavingWorks},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.damage);
        // Points at the backend while the scene owns it. It is null until the factory below has
        // run during the scene's construction, and must not be used after the scene is gone. Each
        // row gets its own backend and scene, so no refusal carries over.
        RefusingBackend* backend = nullptr;
        engine::EngineConfig config;
        config.prefBackend = [&backend](engine::Log&) {
            auto made = std::make_unique<RefusingBackend>();
            backend = made.get();
            return made;
        };
        InventoryScene scene(std::move(config));
        if (fault.before)
            fault.before(scene, *backend);
        scene.open();
        scene.controller->object().setActive(true);
        scene.restore();
        if (fault.play)
            fault.play(scene, *backend);
        // Gives the scene one frame after the fault before the notice is checked.
        scene.frame();
        EXPECT_TRUE(scene.controller->ItemCraftNotificationdlg->activeSelf());
        EXPECT_NE(scene.controller->NotifcationText->text().find(fault.told), std::string::npos)
            << scene.controller->NotifcationText->text();
        fault.kept(scene, *backend);
    }
}

// The settings file itself: a row the game cannot read costs that row only.
TEST(SaveFaults, ADamagedSettingsFileKeepsItsReadableRows) {
    // Declared before the scenes, so it is destroyed after them and the folder outlasts their use
    // of the database.
    engine::test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    // Each call builds a fresh config for the same path, which lets the second scene read what the
    // first one wrote.
    const auto sqliteConfig = [&path] {
        engine::EngineConfig config;
        config.prefBackend = [&path](engine::Log& log) {
            return engine::makeSqlitePrefBackend(path, log);
        };
        return config;
    };
    {
        // The inner block ends this scene before the file is opened directly below. Its save also
        // creates the prefs table that the INSERT needs.
        InventoryScene scene(sqliteConfig());
        scene.prefs().setString("Shelter", "built");
        ASSERT_TRUE(scene.prefs().save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('odd', 'bool', 1, NULL, NULL)", nullptr, nullptr,
                 nullptr);
    // Closed before the next scene opens the same file, so two connections never compete for it.
    sqlite3_close(db);

    InventoryScene scene(sqliteConfig());
    // The good row is checked before open and the notice after it: the settings are readable as
    // soon as the scene exists, while telling the player needs the open scene and a frame.
    EXPECT_EQ(scene.prefs().getString("Shelter"), "built");
    scene.open();
    scene.controller->object().setActive(true);
    scene.frame();
    EXPECT_NE(scene.controller->NotifcationText->text().find("save.damaged.settings"),
              std::string::npos);
}
