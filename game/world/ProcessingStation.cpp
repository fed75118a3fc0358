/*
 * Runs a station that turns materials into a product, by the rules its subclass passes in.
 * CookedItem checks that the station is idle and the materials are there; start takes them and
 * launches CraftButtonFill, which raises and stores the fill each frame. Once full, additem
 * follows after a delay, counts towards the mission and hands the product out. The stored fill key
 * marks a running process, which onCreate resumes, and the flags behind rules_ keep a second one
 * from starting meanwhile.
 */
#include "game/world/ProcessingStation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/ItemIds.h"
#include "game/core/MissionTable.h"
#include "game/gameplay/NoticeDialog.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PickUpItem.h"
#include "game/world/WorldLookups.h"

namespace {

constexpr float kNearDistance = 3;
// The button is hidden only between 3 and 4 units. Stations with the same rules share one button,
// so a station farther off must not hide what a near one shows.
constexpr float kFarDistance = 4;
// This is per frame, not per second: a full run takes about 1000 frames, or some 17 seconds at 60
// frames a second.
constexpr float kFillPerFrame = 0.001f;
constexpr double kProductDelay = 1.0;
constexpr double kNoticeSeconds = 2.0;
constexpr std::size_t kDisplayChild = 0;
constexpr std::size_t kFireChild = 1;
// Where a product that found no room is set down, from the station.
constexpr engine::Vec3 kBesideStation{1.5f, 0, 0};

// The clamp keeps a negative product from turning into a huge unsigned slot count. A grid of 5 by
// 4 is full at 20 entries.
bool isFull(const Inventory& inventory) {
    const auto slots = static_cast<std::size_t>(std::max(0, inventory.width * inventory.height));
    return inventory.ItemsInInventory.size() >= slots;
}

}  // namespace

// ---- Creation and the station button ----

void ProcessingStation::onCreate() {
    engine::Engine& e = engine();
    _player = e.findByTag("Player");
    if (engine::Object* buttons = e.findByTag("PickupButton"))
        PickupButton = buttons->child(rules_.buttonChild);
    if (!gamecontrollerprop)
        gamecontrollerprop = world::gameController(e);
    if (!ItemCraftNotificationdlg && gamecontrollerprop)
        ItemCraftNotificationdlg = gamecontrollerprop->ItemCraftNotificationdlg;
    if (saved_keys::has(e.prefs(), rules_.fillKey)) {
        // A process left running when the game was closed goes on from where it stood; the
        // materials were taken and saved before.
        setFill(saved_keys::read(e.prefs(), rules_.fillKey));
        // The task goes on from the fill_ set just above: a stored 0.4 leaves about 600 frames.
        startTask(CraftButtonFill(), "CraftButtonFill");
        world::setChildActive(&object(), kDisplayChild, true);
        *rules_.flag = false;
        *rules_.Buttonflag = false;
    }
    if (!itemDatabase)
        itemDatabase = e.resources().loadData<ItemDataBaseList>("ItemDatabase");
    if (_player)
        _inventory = world::mainInventory(e);
}

void ProcessingStation::onFrame() {
    engine::Object* player = _player.get();
    engine::Object* button = PickupButton.get();
    if (!player || !button)
        return;
    distance = engine::distance(object().transform().position(), player->transform().position());
    // While a process runs, Buttonflag is false, so coming near brings up the display but not the
    // button.
    if (distance >= 0 && distance <= kNearDistance && !button->activeSelf()) {
        world::setChildActive(&object(), kDisplayChild, true);
        if (*rules_.Buttonflag)
            button->setActive(true);
    } else if (distance > kNearDistance && distance <= kFarDistance && button->activeSelf()) {
        if (*rules_.Buttonflag)
            world::setChildActive(&object(), kDisplayChild, false);
        button->setActive(false);
    }
}

// ---- Starting ----

GameController* ProcessingStation::controller() {
    // A controller that was absent at creation is looked up again on each call until one is found.
    if (!gamecontrollerprop)
        gamecontrollerprop = world::gameController(engine());
    return gamecontrollerprop.get();
}

void ProcessingStation::CookedItem() {
    // A press during a running process is dropped without a notice.
    if (!*rules_.flag)
        return;
    if (!_inventory) {
        engine().log().warning(world::kWorldLog, "no main inventory; the station stays idle");
        return;
    }
    if (hasMaterials())
        start();
    else
        showNotice(GameController::NotEnoughMaterials);
}

// Needs _inventory to be set, which CookedItem checks first. All materials are checked before
// start takes any, so a shortage of the second never costs the player the first.
bool ProcessingStation::hasMaterials() const {
    for (std::size_t i = 0; i < rules_.materialCount; ++i) {
        const StationMaterial& material = rules_.materials[i];
        if (_inventory->unitsOf(material.name) < material.amount)
            return false;
    }
    return true;
}

void ProcessingStation::start() {
    if (rules_.hasFire)
        world::setChildActive(&object(), kFireChild, true);
    startTask(CraftButtonFill(), "CraftButtonFill");
    if (PickupButton)
        PickupButton->setActive(false);
    *rules_.flag = false;
    *rules_.Buttonflag = false;
    listitem.clear();
    listitemamount.clear();
    for (std::size_t i = 0; i < rules_.materialCount; ++i) {
        listitem.emplace_back(rules_.materials[i].name);
        listitemamount.push_back(rules_.materials[i].amount);
        _inventory->takeUnits(listitem.back(), listitemamount.back());
    }
    // The materials leave the inventory at once, while the controller's update waits for the
    // rules' delay, 1 second for the campfire.
    callLater("SaveDataAfterDel", rules_.saveDelay, [this] { SaveDataAfterDel(); });
}

void ProcessingStation::SaveDataAfterDel() {
    if (!rules_.saveLogLine.empty())
        engine().log().debug(world::kWorldLog, rules_.saveLogLine);
    if (GameController* game = controller())
        game->UpdateInventoryUser();
}

// ---- The fill ----

void ProcessingStation::setFill(float amount) {
    // fill_ holds the real progress and the image only mirrors it, so a station without an image
    // still finishes.
    fill_ = amount;
    if (engine::Image* image = cookfill.get())
        image->setFillAmount(amount);
}

engine::Task ProcessingStation::CraftButtonFill() {
    while (true) {
        co_await engine::endOfFrame();
        setFill(std::min(1.0f, fill_ + kFillPerFrame));
        saved_keys::write(engine().prefs(), rules_.fillKey, fill_);
        // The exact comparison is sound because std::min returns 1.0f itself once the sum reaches
        // or passes it.
        if (fill_ == 1.0f)
            break;
    }
    // The key's mere presence makes onCreate resume a process, so it has to go once the fill is
    // complete.
    saved_keys::erase(engine().prefs(), rules_.fillKey);
    setFill(0);
    if (rules_.hasFire)
        world::setChildActive(&object(), kFireChild, false);
    *rules_.flag = true;
    *rules_.Buttonflag = true;
    // The flags are already open here, so a new batch can start before this product arrives.
    callLater("additem", kProductDelay, [this] { additem(); });
}

// ---- Handing out ----

void ProcessingStation::additem() {
    // The mission counts the making, so the count rises even when the hand-out then fails.
    countTowardsGoal();
    handout_ = handOut();
    // After the hand-out, so the notice can say where the product went.
    showNotice(rules_.productNotice);
}

ProcessingStation::Handout ProcessingStation::handOut() {
    Inventory* inventory = _inventory.get();
    if (!inventory) {
        engine().log().warning(world::kWorldLog,
                               "no main inventory; the product is not handed out");
        return Handout::Lost;
    }
    // The producers' add sequence shows the inventory-full notice when there is no room.
    if (inventory->addProducedItem(rules_.product, kProductAmount)) {
        if (GameController* game = controller())
            game->onGained.raise({GameController::Gain::Made, rules_.product, kProductAmount, {}});
        return Handout::Inventory;
    }
    // If the add fails while slots are still free, nothing is set down and the product counts as
    // lost.
    if (isFull(*inventory) && placeBeside(rules_.product))
        return Handout::Beside;
    return Handout::Lost;
}

void ProcessingStation::countTowardsGoal() {
    engine::PrefStore& prefs = engine().prefs();
    const Mission* goal = findGoal(saved_keys::read(prefs, saved_keys::Mission), GoalKind::Tanning);
    // A goal of this kind counts only when its item is this station's own product, so a campfire
    // adds nothing to a goal for another item.
    if (!goal || items::idOf(goal->item) != rules_.product)
        return;
    const std::int32_t count = saved_keys::read(prefs, saved_keys::AllCounter) + 1;
    saved_keys::write(prefs, saved_keys::AllCounter, count);
    // With a goal of 3 and a stored 2, count becomes 3: the mission completes and the counter
    // returns to 0 for the next goal. A count of 2 is just stored.
    if (count < goal->count)
        return;
    GameController::completeMission(engine());
    saved_keys::write(prefs, saved_keys::AllCounter, 0);
}

bool ProcessingStation::placeBeside(std::int32_t itemID) {
    auto item = itemDatabase ? itemDatabase->getItemByID(itemID) : nullptr;
    if (!item) {
        engine().log().warning(world::kWorldLog,
                               "item " + std::to_string(itemID) + " is not in the database; lost");
        return false;
    }
    engine::Object& product = object().scene().createObject(item->itemName);
    product.transform().setPosition(object().transform().position() + kBesideStation);
    // The item is moved last, because its name is still needed to create the object.
    product.add<PickUpItem>().item = std::move(item);
    return true;
}

// ---- Notices ----

void ProcessingStation::showNotice(std::size_t notice) {
    engine::Object* dialog = ItemCraftNotificationdlg.get();
    // Without a dialog no closing call is scheduled either.
    if (!dialog)
        return;
    dialog->setActive(true);
    world::setChildActive(dialog, notice, true);
    callLater("ErrorDlg", kNoticeSeconds, [this] { ErrorDlg(); });
}

void ProcessingStation::ErrorDlg() {
    closeNoticeDialog(ItemCraftNotificationdlg.get());
}
