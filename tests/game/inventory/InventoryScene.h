#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/InventoryTemplates.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemOnObject.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/StorageInventory.h"

// A small gameplay scene for the inventory tests and benchmarks (no test framework in here).
namespace inventory_test {

// The ids of the small item database below.
enum ItemId : std::int32_t {
    Axe = 2,
    Apple = 12,
    Leather = 22,
    Rope = 31,
    Stone = 43,
    Wood = 45,
    Screw = 48,
};

inline std::shared_ptr<ItemDataBaseList> smallItemDatabase() {
    struct Row {
        const char* name;
        ItemId id;
        std::int32_t maxStack;
    };
    constexpr Row rows[] = {{"Axe", Axe, 1},     {"Apple", Apple, 30}, {"Leather", Leather, 20},
                            {"Rope", Rope, 10},  {"Stone", Stone, 50}, {"Wood", Wood, 50},
                            {"Screw", Screw, 30}};
    auto database = std::make_shared<ItemDataBaseList>();
    for (const Row& row : rows) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = row.name;
        database->itemList.push_back(std::make_shared<Item>(row.name, row.id, "", sprite, "",
                                                            row.maxStack, ItemType::None, nullptr));
    }
    return database;
}

// The canvas (tag "Canvas") holds the main inventory (child 0, tag "MainInventory", 5 × 5, with
// two item action buttons as children 3 and 4), the storage panel (child 1, tag "Storage", 3 × 2),
// the hotbar (child 2), the tab bar (child 3) and the storage button (child 4). One storage box
// stands at the origin and the player 1 unit from it. The gameplay controller lies inactive, as
// the inventory finds it by type; only its dialogs are wired.
struct InventoryScene {
    static constexpr std::int32_t kBoxReach = 3;
    static constexpr float kBoxWait = 1.0f;

    engine::Engine engine;
    Inventory* main = nullptr;
    Inventory* storage = nullptr;
    Inventory* hotbar = nullptr;
    StorageInventory* box = nullptr;
    GameController* controller = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* player = nullptr;
    engine::Object* storageButton = nullptr;
    engine::Object* taskDone = nullptr;

    // The settings store is in memory unless the config says otherwise.
    explicit InventoryScene(engine::EngineConfig config = {}) : engine(std::move(config)) {
        resetClassValues();
        engine.log().setEcho(false);
        registerItemAssets(engine);
        engine.resources().addData<ItemDataBaseList>("ItemDatabase", smallItemDatabase);
        registerInventoryTemplates(engine.resources());
        for (const char* hint : {"Apple", "Wood"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::string("hint ") + hint;
            engine.resources().addSprite(std::string("Hints/") + hint, sprite);
        }
        saved_keys::write(engine.prefs(), saved_keys::Mission, 5);
        engine.registerScene("GamePlay", [this](engine::Scene& scene) { build(scene); });
    }
    ~InventoryScene() { resetClassValues(); }

    static void resetClassValues() { engine::resetClassValues(); }

    // Loads the scene (creation steps run) and its first frame; the saved inventory comes back
    // 0.5 s later (restore()).
    void open() {
        engine.loadScene("GamePlay");
        frame();
    }
    void restore() { frame(0.6); }
    void frame(double seconds = 1.0 / 60.0) { engine.frame(seconds); }
    engine::PrefStore& prefs() { return engine.prefs(); }

    void build(engine::Scene& scene) {
        engine::Object& root = engine::createCanvas(scene, "Canvas", {800, 600});
        root.setTag("Canvas");
        canvas = &root;
        main = &buildInventoryPanel(root, {.name = "Inventory", .tag = "MainInventory"});
        engine::createRectChild(main->object(), "Use");
        engine::createRectChild(main->object(), "Drop");
        storage = &buildInventoryPanel(
            root, {.name = "Storage", .tag = "Storage", .width = 3, .height = 2});
        hotbar = &buildInventoryPanel(root, {.name = "Hotbar", .kind = InventoryKind::Hotbar});
        engine::createRectChild(root, "Tabs");
        storageButton = &engine::createRectChild(root, "StorageButton");
        storageButton->setActive(false);

        player = &scene.createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({1, 0, 0});

        engine::Object& boxObject = scene.createObject("StorageBox");
        box = &boxObject.add<StorageInventory>();
        box->StorageButton = storageButton;
        box->inventory = &storage->object();
        box->distanceToOpenStorage = kBoxReach;
        box->timeToOpenStorage = kBoxWait;

        buildController(scene);
    }

    void buildController(engine::Scene& scene) {
        engine::Object& holder = scene.createObject("GameController");
        holder.setActive(false);
        engine::Object& dialogs = scene.createObject("Dialogs");
        taskDone = &dialogs.createChild("TaskDone");
        taskDone->setActive(false);
        taskDone->createChild("Frame").createChild("LastMission").setActive(false);
        engine::Object& notices = engine::createRectChild(dialogs, "Notices");
        notices.setActive(false);
        for (int i = 0; i < 8; ++i)
            engine::createRectChild(notices, "Notice " + std::to_string(i)).setActive(false);
        engine::Object& help = engine::createRectChild(dialogs, "Help");
        help.setActive(false);
        controller = &holder.add<GameController>();
        controller->TaskDoneDlg = taskDone;
        controller->HelpDialoug = &help;
        controller->ItemCraftNotificationdlg = &notices;
        controller->NotifcationText = &notices.child(7)->add<engine::Text>();
        controller->HelpImage = &engine::createRectChild(help, "Image").add<engine::Image>();
        controller->HelpText = &engine::createRectChild(help, "Text").add<engine::Text>();
    }

    // ---- Reading the panels ----

    // The slot's item, or null (slot counted from 0).
    static std::shared_ptr<Item> itemAt(const Inventory& panel, std::size_t slot) {
        const engine::Object* container = panel.SlotContainer.get();
        const engine::Object* cell = container ? container->child(slot) : nullptr;
        return cell ? slot_icons::itemIn(*cell) : nullptr;
    }
    // "Wood:3" for every slot, "-" for an empty one.
    static std::vector<std::string> slotsOf(const Inventory& panel) {
        std::vector<std::string> shown;
        const engine::Object* container = panel.SlotContainer.get();
        for (std::size_t i = 0; container && i < container->childCount(); ++i) {
            const auto item = slot_icons::itemIn(*container->child(i));
            shown.push_back(item ? item->itemName + ":" + std::to_string(item->itemValue) : "-");
        }
        return shown;
    }
    // The same, occupied slots only.
    static std::vector<std::string> stacksOf(const Inventory& panel) {
        std::vector<std::string> shown;
        for (const auto& item : panel.getItemList())
            shown.push_back(item->itemName + ":" + std::to_string(item->itemValue));
        return shown;
    }
    // Puts a stack straight into a slot (counted from 0), as a drop would, without saving.
    void place(Inventory& panel, std::size_t slot, ItemId id, std::int32_t amount) {
        auto item = panel.itemDatabase->getItemByID(id);
        item->itemValue = amount;
        engine::Object* cell = panel.SlotContainer->child(slot);
        engine::Object* icon = engine.resources().instantiate("Prefabs/Item", cell->scene(), cell);
        icon->get<ItemOnObject>()->item = std::move(item);
    }
};

}  // namespace inventory_test
