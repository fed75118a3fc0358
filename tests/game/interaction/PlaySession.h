#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "content/InventoryTemplates.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/PickUpItem.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/SplitItem.h"
#include "game/inventory/StorageInventory.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/world/FireCampHandler.h"
#include "game/world/TanningRackHandler.h"
#include "tests/support/ShippedAssets.h"

// A player's session in a small gameplay scene (main inventory, hotbar, storage box, equipment,
// the controller's crafting, eating and deleting, a campfire and a tanning rack), driven by
// recorded actions, with the bookkeeping of every unit of every item: after each action the units
// may change only by what the action consumes or produces, every hotbar stack has its one twin,
// and a restart brings back exactly what was shown. No test framework in here: the property test
// and the long run in bench/ share it.
namespace play_session {

enum class Act : std::uint8_t {
    Drag,
    Split,
    Use,
    HotbarKey,
    Eat,
    Delete,
    Craft,
    Campfire,
    Tanning,
    ToggleStorage,
    PickUp,
    Give,
    Restart,
};

// `a` and `b` choose, at the time the action runs, among what is there: the icon, the target,
// the recipe, the item given.
struct Action {
    Act act;
    std::uint32_t a = 0, b = 0;
};

// Units per item id.
using Units = std::map<std::int32_t, std::int64_t>;

// Item ids of the shipped database.
enum Id : std::int32_t {
    SmallPouch = 1,
    Satchel = 2,
    ExpeditionBackpack = 5,
    StrawHat = 6,
    Machete = 14,
    Flare = 19,
    Grenade = 20,
    Apple = 36,
    Coconut = 37,
    Fiber = 38,
    Leather = 39,
    Rawhide = 41,
    Rope = 42,
    Stone = 43,
    Wood = 45,
    Meat = 46,
    WoodBoard = 47,
    CookedMeat = 49,
};

inline constexpr Id kGiven[] = {Wood,     Stone,      Fiber,     Apple,
                                Coconut,  Meat,       Rawhide,   Flare,
                                Grenade,  SmallPouch, Satchel,   ExpeditionBackpack,
                                StrawHat, Machete,    CookedMeat};

struct Recipe {
    const char* name;
    Units change;
};
inline const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"Rope", {{Fiber, -3}, {Rope, 1}}},
        {"WoodBoard", {{Wood, -5}, {WoodBoard, 1}}},
        {"Axe", {{Wood, -5}, {Stone, -3}, {Fiber, -2}}},
    };
    return all;
}

inline std::string describe(const Units& units) {
    std::string text;
    for (const auto& [id, n] : units) {
        if (n != 0)
            text += std::to_string(id) + ":" + std::to_string(n) + " ";
    }
    return text.empty() ? "nothing" : text;
}

inline Units difference(const Units& after, const Units& before) {
    Units change = after;
    for (const auto& [id, n] : before)
        change[id] -= n;
    std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
    return change;
}

inline std::string actName(Act act) {
    static const char* const names[] = {"Drag",   "Split", "Use",      "HotbarKey", "Eat",
                                        "Delete", "Craft", "Campfire", "Tanning",   "ToggleStorage",
                                        "PickUp", "Give",  "Restart"};
    return names[static_cast<std::size_t>(act)];
}

// The actions of one seed: drags most often, restarts now and then, the slow stations rarely.
inline std::vector<Action> randomActions(std::uint32_t seed, std::size_t count) {
    std::mt19937 random(seed);
    struct Weighted {
        Act act;
        int weight;
    };
    constexpr Weighted kWeights[] = {
        {Act::Drag, 40},   {Act::Split, 5},         {Act::Use, 6},    {Act::HotbarKey, 4},
        {Act::Eat, 4},     {Act::Delete, 2},        {Act::Craft, 4},  {Act::Campfire, 1},
        {Act::Tanning, 1}, {Act::ToggleStorage, 5}, {Act::PickUp, 5}, {Act::Give, 6},
        {Act::Restart, 2},
    };
    int total = 0;
    for (const Weighted& w : kWeights)
        total += w.weight;
    std::vector<Action> actions;
    for (std::size_t i = 0; i < count; ++i) {
        int roll = static_cast<int>(random() % static_cast<std::uint32_t>(total));
        Act act = Act::Drag;
        for (const Weighted& w : kWeights) {
            if (roll < w.weight) {
                act = w.act;
                break;
            }
            roll -= w.weight;
        }
        actions.push_back(
            {act, static_cast<std::uint32_t>(random()), static_cast<std::uint32_t>(random())});
    }
    return actions;
}

class Session {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr std::size_t kMainSize = 12;

    Session() {
        engine::resetClassValues();
        engine_.log().setEcho(false);
        useShippedAssets(engine_);
        registerItemAssets(engine_);
        registerInventoryTemplates(engine_.resources());
        engine_.registerScene("GamePlay", [this](engine::Scene& s) { build(s); });
        saved_keys::write(engine_.prefs(), saved_keys::Mission, 27);
        load();
        stock();
        ledger_ = units();
    }
    ~Session() { engine::resetClassValues(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the action and checks the books; an empty text, or what went wrong.
    std::string step(const Action& action) {
        // The change the action may make, besides none at all (unless it must make it).
        Units allowed;
        bool exact = false;
        switch (action.act) {
            case Act::Drag:
                drag(action);
                break;
            case Act::Split:
                split(action);
                break;
            case Act::Use:
                allowed = use(action);
                break;
            case Act::HotbarKey:
                allowed = hotbarKey(action);
                break;
            case Act::Eat:
                allowed = eat(action);
                break;
            case Act::Delete:
                // A delete takes exactly the pressed stack's amount.
                allowed = remove(action);
                exact = !allowed.empty();
                break;
            case Act::Craft:
                allowed = craft(action);
                break;
            case Act::Campfire:
                allowed = station<FireCampHandler>({{Wood, -10}, {Meat, -1}, {CookedMeat, 1}});
                break;
            case Act::Tanning:
                allowed = station<TanningRackHandler>({{Rawhide, -1}, {Leather, 1}});
                break;
            case Act::ToggleStorage:
                toggleStorage();
                break;
            case Act::PickUp:
                pickUp(action);
                break;
            case Act::Give:
                allowed = give(action);
                break;
            case Act::Restart:
                return restart();
        }
        frames(1);
        if (std::string wrong = expect(allowed, exact); !wrong.empty())
            return actName(action.act) + ": " + wrong;
        return checkTwins();
    }

    // Every unit the player has: the main inventory (a hotbar stack's twin among them), hotbar
    // stacks without a twin, the storage box, the equipment and the items lying in the world.
    Units units() const {
        Units all;
        for (Inventory* panel : {main(), hotbar(), equipment()}) {
            for (engine::Object* icon : icons(panel)) {
                if (panel == hotbar() && item_icons::twinOf(*icon))
                    continue;
                add(all, *slot_icons::itemOf(icon));
            }
        }
        for (const auto& item : storageShown())
            add(all, *item);
        for (const PickUpItem* lying : engine_.findAllOfType<PickUpItem>(true)) {
            if (!lying->object().destroyRequested() && lying->item)
                add(all, *lying->item);
        }
        return all;
    }

    // Every hotbar stack has exactly one twin in the main inventory with its id and amount,
    // linked both ways, and every linked main stack belongs to such a hotbar stack.
    std::string checkTwins() const {
        for (engine::Object* icon : icons(hotbar())) {
            engine::Object* twin = item_icons::twinOf(*icon);
            const auto item = slot_icons::itemOf(icon);
            if (!twin)
                return "hotbar " + item->itemName + " has no twin";
            const auto kept = slot_icons::itemOf(twin);
            if (item_icons::inventoryOf(*twin) != main() || item_icons::twinOf(*twin) != icon ||
                kept->itemID != item->itemID || kept->itemValue != item->itemValue)
                return "hotbar " + item->itemName + ":" + std::to_string(item->itemValue) +
                       " and its twin " + kept->itemName + ":" + std::to_string(kept->itemValue) +
                       " differ";
        }
        for (engine::Object* icon : icons(main())) {
            engine::Object* partner = item_icons::twinOf(*icon);
            if (partner && (item_icons::inventoryOf(*partner) != hotbar() ||
                            item_icons::twinOf(*partner) != icon))
                return "main " + slot_icons::itemOf(icon)->itemName +
                       " is linked to no hotbar stack";
        }
        if (engine::Object* dragging = engine_.findByTag("DraggingItem");
            dragging && dragging->childCount() > 0 && !dragging->child(0)->destroyRequested())
            return "an icon was left in the dragging container";
        return {};
    }

    // What every panel shows, slot by slot ("-" for an empty slot, "*" marks a linked twin).
    std::string state() const {
        std::string text;
        for (const auto& [name, p] :
             {std::pair{"main", main()}, std::pair{"hotbar", hotbar()},
              std::pair{"equipment", equipment()}, std::pair{"storage", storage()}}) {
            text += std::string(name) + ":";
            const engine::Object* container = p->SlotContainer.get();
            for (std::size_t i = 0; i < container->childCount(); ++i) {
                engine::Object* icon = slot_icons::iconIn(*container->child(i));
                const auto item = slot_icons::itemOf(icon);
                text += item ? " " + item->itemName + ":" + std::to_string(item->itemValue) +
                                   (item_icons::twinOf(*icon) ? "*" : "")
                             : " -";
            }
            text += "\n";
        }
        text += "box: " + (storageOpen() ? std::string("open") : listed(box().storageItems)) + "\n";
        return text;
    }

private:
    static std::string listed(const std::vector<std::shared_ptr<Item>>& items) {
        std::string text;
        for (const auto& item : items)
            text += item->itemName + ":" + std::to_string(item->itemValue) + " ";
        return text;
    }
    static void add(Units& units, const Item& item) { units[item.itemID] += item.itemValue; }

    // The change since the last step must be the allowed one, or (unless exact) nothing.
    std::string expect(const Units& allowed, bool exact) {
        const Units now = units();
        const Units change = difference(now, ledger_);
        if (change != allowed && (exact || !change.empty()))
            return "units changed by " + describe(change) + "; allowed " + describe(allowed);
        ledger_ = now;
        return {};
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_.frame(kFrame);
    }

    // ---- The scene ----

    engine::Object* canvas() const { return engine_.findByTag("Canvas"); }
    Inventory* panel(std::size_t child) const { return canvas()->child(child)->get<Inventory>(); }
    Inventory* main() const { return panel(0); }
    Inventory* storage() const { return panel(1); }
    Inventory* hotbar() const { return panel(2); }
    Inventory* equipment() const { return panel(4); }
    GameController& controller() const { return *engine_.findOfType<GameController>(true); }
    StorageInventory& box() const { return *engine_.findOfType<StorageInventory>(true); }
    bool storageOpen() const { return storage()->object().activeSelf(); }

    static std::vector<engine::Object*> icons(const Inventory* panel) {
        std::vector<engine::Object*> found;
        const engine::Object* container = panel ? panel->SlotContainer.get() : nullptr;
        for (std::size_t i = 0; container && i < container->childCount(); ++i) {
            if (engine::Object* icon = slot_icons::iconIn(*container->child(i)))
                found.push_back(icon);
        }
        return found;
    }
    std::vector<std::shared_ptr<Item>> storageShown() const {
        return storageOpen() ? storage()->getItemList() : box().storageItems;
    }

    void build(engine::Scene& s) {
        // First in the scene: every icon looks for it every frame (the split key).
        s.createObject("EventSystem").add<engine::EventSystem>();
        engine::Object& root = engine::createCanvas(s, "Canvas", {1280, 720});
        root.setTag("Canvas");
        Inventory& mainPanel = buildInventoryPanel(
            root,
            {.name = "Panel - Inventory(Clone)", .tag = "MainInventory", .width = 4, .height = 3});
        engine::createRectChild(mainPanel.object(), "Use");
        engine::createRectChild(mainPanel.object(), "Delete");
        Inventory& storagePanel =
            buildInventoryPanel(root, {.name = "Panel - Storage", .tag = "Panel"});
        buildInventoryPanel(
            root, {.name = "Hotbar", .kind = InventoryKind::Hotbar, .width = 5, .height = 1});
        engine::createRectChild(root, "Tabs");
        Inventory& equipmentPanel = buildInventoryPanel(
            root,
            {.name = "Equipment", .tag = "EquipmentSystem", .kind = InventoryKind::Equipment});
        auto& slotTypes = *equipmentPanel.object().get<EquipmentSystem>();
        slotTypes.slotsInTotal = 8;
        const ItemType types[] = {ItemType::Backpack, ItemType::Head,     ItemType::Chest,
                                  ItemType::Trouser,  ItemType::Shoe,     ItemType::Hands,
                                  ItemType::Weapon,   ItemType::KitWeapon};
        std::copy(std::begin(types), std::end(types), slotTypes.itemTypeOfSlots.begin());
        engine::createRectChild(root, "DraggingItem").setTag("DraggingItem");

        GameController& game = s.createObject("GameController").add<GameController>();
        engine::Object& dialog = hidden(engine::createRectChild(root, "Notification"));
        for (int k = 0; k < 8; ++k)
            hidden(engine::createRectChild(dialog, "Notice" + std::to_string(k)));
        game.ItemCraftNotificationdlg = dialog;
        game.NotifcationText =
            engine::createRectChild(*dialog.child(7), "Text").add<engine::Text>();
        game.TaskDoneDlg = hidden(engine::createRectChild(root, "TaskDoneDlg"));
        game.InvArrowTutorial = engine::createRectChild(root, "InvArrow");
        game.ConArrowTutorial = engine::createRectChild(root, "ConArrow");
        game.AudioBirdVoice = s.createObject("BirdVoice");
        game.RateUsDialoug = engine::createRectChild(root, "RateUs");
        engine::Object& buttons = engine::createRectChild(root, "StationButtons");
        buttons.setTag("PickupButton");
        for (const char* name : {"PickUp", "CampfireButton", "TanningButton"})
            hidden(engine::createRectChild(buttons, name));
        engine::Object& storageButton = hidden(engine::createRectChild(root, "StorageButton"));

        engine::Object& player = s.createObject("Player");
        player.setTag("Player");
        player.add<FirstPersonPlayer>();
        auto& kit = player.add<PlayerInventory>();
        kit.inventory = mainPanel.object();
        kit.characterSystem = equipmentPanel.object();

        engine::Object& boxObject = s.createObject("StorageBox");
        auto& storageBox = boxObject.add<StorageInventory>();
        storageBox.StorageButton = storageButton;
        storageBox.inventory = storagePanel.object();
        storageBox.distanceToOpenStorage = 100;
        storageBox.timeToOpenStorage = 0;

        station<FireCampHandler>(s, "Campfire");
        station<TanningRackHandler>(s, "TanningRack");
    }
    static engine::Object& hidden(engine::Object& o) {
        o.setActive(false);
        return o;
    }
    template <class Handler>
    static void station(engine::Scene& s, const char* name) {
        engine::Object& object = s.createObject(name);
        object.createChild("Display").setActive(false);
        object.createChild("Fire").setActive(false);
        object.add<Handler>().cookfill = object.add<engine::Image>();
    }

    // The scene as the game loads it, past the main inventory's restore, its panels open.
    void load() {
        engine_.loadScene("GamePlay");
        frames(40);
        main()->openInventory();
        equipment()->openInventory();
        frames(1);
    }

    // The session's first units: most in the main inventory, a few in the box.
    void stock() {
        GameController& game = controller();
        const std::pair<Id, int> inMain[] = {{Wood, 30},
                                             {Stone, 12},
                                             {Fiber, 20},
                                             {Apple, 8},
                                             {Meat, 2},
                                             {Rawhide, 2},
                                             {ExpeditionBackpack, 1},
                                             {SmallPouch, 1},
                                             {Flare, 5},
                                             {Wood, 12}};
        for (const auto& [id, n] : inMain)
            game.additeminventory(id, n);
        const std::pair<Id, int> inBox[] = {{StrawHat, 1}, {Coconut, 3}, {Grenade, 2}, {Stone, 7}};
        for (const auto& [id, n] : inBox)
            box().addItemToStorage(id, n);
    }

    // ---- Actions ----

    static engine::PointerEvent pointer(engine::PointerButton button) {
        engine::PointerEvent event;
        event.button = button;
        event.pressPosition = event.position = {640, 360};
        return event;
    }
    static void press(engine::Object& icon, engine::PointerButton button) {
        const engine::PointerEvent event = pointer(button);
        for (const auto& component : icon.components()) {
            if (auto* handler = dynamic_cast<engine::PointerDownHandler*>(component.get()))
                handler->onPointerDown(event);
        }
    }

    std::vector<Inventory*> openPanels() const {
        std::vector<Inventory*> open{main(), hotbar(), equipment()};
        if (storageOpen())
            open.push_back(storage());
        return open;
    }
    engine::Object* pickIcon(std::uint32_t choice, const std::vector<Inventory*>& from) const {
        std::vector<engine::Object*> all;
        for (Inventory* p : from) {
            for (engine::Object* icon : icons(p))
                all.push_back(icon);
        }
        return all.empty() ? nullptr : all[choice % all.size()];
    }

    void drag(const Action& action) {
        engine::Object* icon = pickIcon(action.a, openPanels());
        if (!icon)
            return;
        // The targets: every slot of an open panel (an occupied one by its icon's frame), a
        // panel's title, and nowhere (the world).
        std::vector<engine::Object*> targets{nullptr, main()->object().child(2)};
        for (Inventory* p : openPanels()) {
            const engine::Object* container = p->SlotContainer.get();
            for (std::size_t i = 0; i < container->childCount(); ++i) {
                engine::Object* slot = container->child(i);
                engine::Object* shown = slot_icons::iconIn(*slot);
                targets.push_back(shown ? shown->child(2) : slot);
            }
        }
        engine::Object* target = targets[action.b % targets.size()];
        engine::PointerEvent event = pointer(engine::PointerButton::Primary);
        auto& dragged = *icon->get<DragItem>();
        dragged.onPointerDown(event);
        event.position = {650, 370};
        dragged.onDrag(event);
        event.objectUnderPointer = target;
        dragged.onEndDrag(event);
    }

    void split(const Action& action) {
        engine::Object* icon = pickIcon(action.a, {main(), storageOpen() ? storage() : main()});
        if (!icon)
            return;
        auto& splitter = *icon->get<SplitItem>();
        splitter.pressingButtonToSplit = true;
        splitter.onPointerDown(pointer(engine::PointerButton::Primary));
        splitter.pressingButtonToSplit = false;
    }

    // One unit of the item used, or none (equipped, ammunition).
    static Units oneUsed(const Item& item) { return {{item.itemID, -1}}; }

    Units use(const Action& action) {
        std::vector<Inventory*> from{main(), hotbar()};
        if (storageOpen())
            from.push_back(storage());
        engine::Object* icon = pickIcon(action.a, from);
        if (!icon)
            return {};
        const Units used = oneUsed(*slot_icons::itemOf(icon));
        press(*icon, engine::PointerButton::Secondary);
        return used;
    }

    Units hotbarKey(const Action& action) {
        engine::Object* icon = pickIcon(action.a, {hotbar()});
        if (!icon)
            return {};
        const Units used = oneUsed(*slot_icons::itemOf(icon));
        icon->get<ConsumeItem>()->consumeIt();
        return used;
    }

    Units eat(const Action& action) {
        engine::Object* icon = pickIcon(action.a, {main()});
        if (!icon)
            return {};
        const Units used = oneUsed(*slot_icons::itemOf(icon));
        press(*icon, engine::PointerButton::Primary);
        auto& vitals = *engine_.findByTag("Player")->get<FirstPersonPlayer>();
        vitals.hungerPoints = vitals.thirstPoints = 50;
        controller().HandleConsumeItems("Consume");
        return used;
    }

    // What a delete takes: the pressed stack's amount of its item.
    Units remove(const Action& action) {
        engine::Object* icon = pickIcon(action.a, {main()});
        if (!icon)
            return {};
        const auto item = slot_icons::itemOf(icon);
        const Units taken{{item->itemID, -item->itemValue}};
        press(*icon, engine::PointerButton::Primary);
        controller().HandleConsumeItems("Delete");
        return taken;
    }

    Units craft(const Action& action) {
        const Recipe& recipe = recipes()[action.a % recipes().size()];
        GameController& game = controller();
        // A tool may be made again and again here; the flag would refuse it.
        game.axeflag = false;
        game.CraftItemName = recipe.name;
        game.CraftingItems();
        return recipe.change;
    }

    // Starts the station and runs its fill and hand-out through.
    template <class Handler>
    Units station(Units change) {
        auto& handler = *engine_.findOfType<Handler>(true);
        handler.CookedItem();
        if (!Handler::flag) {
            while (!Handler::flag)
                frames(1);
            frames(70);
        }
        return change;
    }

    void toggleStorage() {
        box().openstorage();
        frames(2);
    }

    void pickUp(const Action& action) {
        std::vector<PickUpItem*> lying;
        for (PickUpItem* item : engine_.findAllOfType<PickUpItem>(true)) {
            if (!item->object().destroyRequested())
                lying.push_back(item);
        }
        if (!lying.empty())
            lying[action.a % lying.size()]->PickupItem();
    }

    Units give(const Action& action) {
        const Id id = kGiven[action.a % std::size(kGiven)];
        // Producers hand out amounts within the item's stack limit (a larger one makes 1 unit).
        const auto record = main()->itemDatabase->getItemByID(id);
        const int amount =
            1 + static_cast<int>(action.b % std::min(9u, static_cast<std::uint32_t>(
                                                             std::max(record->maxStack, 1))));
        // The producers' add either places the units or shows the inventory-full notice.
        return controller().additeminventory(id, amount) ? Units{{id, amount}} : Units{};
    }

    // ---- Restart ----

    using Stacks = std::vector<std::pair<std::int32_t, std::int32_t>>;
    static Stacks stacksOf(const std::vector<std::shared_ptr<Item>>& items) {
        Stacks stacks;
        for (const auto& item : items)
            stacks.emplace_back(item->itemID, item->itemValue);
        return stacks;
    }
    static std::string written(const Stacks& stacks) {
        std::string text;
        for (const auto& [id, n] : stacks)
            text += std::to_string(id) + ":" + std::to_string(n) + " ";
        return text;
    }

    // After the delayed saves have run, the game is closed and started again. The main
    // inventory comes back in slot order with its gaps closed (the twins as plain stacks, the
    // hotbar empty), as many stacks as its normal size holds; the box comes back whole; the
    // equipment and the world's items are not saved.
    std::string restart() {
        frames(75);
        if (std::string wrong = expect({}, false); !wrong.empty())
            return "before the restart: " + wrong;
        Stacks shownMain = stacksOf(main()->getItemList());
        if (shownMain.size() > kMainSize)
            shownMain.resize(kMainSize);
        const Stacks shownBox = stacksOf(storageShown());
        engine::resetClassValues();
        load();
        const Stacks restoredMain = stacksOf(main()->getItemList());
        const Stacks restoredBox = stacksOf(box().storageItems);
        ledger_ = units();
        if (restoredMain != shownMain)
            return "the main inventory showed " + written(shownMain) + "and came back as " +
                   written(restoredMain);
        if (restoredBox != shownBox)
            return "the box showed " + written(shownBox) + "and came back as " +
                   written(restoredBox);
        return {};
    }

    engine::Engine engine_;
    Units ledger_;
};

// Runs the actions in a fresh session; the number of the failing action and what went wrong, or
// nothing.
struct Failure {
    std::size_t at;
    std::string what;
};
inline std::optional<Failure> run(const std::vector<Action>& actions) {
    Session session;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (std::string wrong = session.step(actions[i]); !wrong.empty())
            return Failure{i, wrong + "\n" + session.state()};
    }
    return std::nullopt;
}

// A failing sequence cut down while it still fails: first to its failing action, then by
// leaving out ever smaller runs of actions.
inline std::vector<Action> shrink(std::vector<Action> actions) {
    if (auto failure = run(actions))
        actions.resize(failure->at + 1);
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk > 0; chunk /= 2) {
        for (std::size_t from = 0; from + chunk <= actions.size();) {
            std::vector<Action> shorter = actions;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(from),
                          shorter.begin() + static_cast<std::ptrdiff_t>(from + chunk));
            if (auto failure = run(shorter)) {
                shorter.resize(failure->at + 1);
                actions = std::move(shorter);
            } else {
                from += chunk;
            }
        }
    }
    return actions;
}

// The actions as C++ text, to keep a shrunk sequence as a regression case.
inline std::string written(const std::vector<Action>& actions) {
    std::string text;
    for (const Action& a : actions)
        text += "{Act::" + actName(a.act) + ", " + std::to_string(a.a) + "u, " +
                std::to_string(a.b) + "u},\n";
    return text;
}

}  // namespace play_session
