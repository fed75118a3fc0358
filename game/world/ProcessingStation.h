#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"

class Inventory;
class ItemDataBaseList;

// A material a station takes from the main inventory.
struct StationMaterial {
    std::string_view name;
    std::int32_t amount;
};

// How one kind of station differs from the other.
struct StationRules {
    // The station button: this child of the object tagged "PickupButton".
    std::size_t buttonChild;
    // The fill amount while a process runs; absent while idle.
    saved_keys::FloatKey fillKey;
    std::array<StationMaterial, 2> materials;
    std::size_t materialCount;
    double saveDelay;
    // A debug line written before that save, or none.
    std::string_view saveLogLine;
    // The campfire's child 1 burns while it cooks.
    bool hasFire;
    std::int32_t product;
    // The notice of the notification dialog that announces the product.
    std::size_t productNotice;
    // The class-wide flags of the kind: idle (may start) and the button may be shown.
    engine::ClassValue<bool>* flag;
    engine::ClassValue<bool>* Buttonflag;
};

// A processing station in the world (FireCampHandler, TanningRackHandler): its button shows while
// the player stands within 3 units; the button takes the materials (asking the main inventory
// how many units it holds) and starts a fill that runs
// one step at the end of each frame and survives a restart through its saved key; a full fill
// hands out the product 1 s later. Station object: child 0 the display shown near the player and
// while a process runs; the campfire's child 1 its fire.
class ProcessingStation : public engine::Behaviour {
public:
    engine::Ref<engine::Object> _player;
    engine::Ref<engine::Object> PickupButton;
    // The distance to the player measured in the last frame.
    float distance = 0;
    engine::Ref<Inventory> _inventory;
    std::shared_ptr<ItemDataBaseList> itemDatabase;
    engine::Ref<engine::Image> cookfill;
    engine::Ref<GameController> gamecontrollerprop;
    engine::Ref<engine::Object> ItemCraftNotificationdlg;
    // The materials the last start took, and how many of each.
    std::vector<std::string> listitem;
    std::vector<int> listitemamount;

    // The station button's action: checks the materials and starts the process.
    void CookedItem();
    // The fill, one step at the end of every frame until it is full.
    engine::Task CraftButtonFill();
    // Hands out the product, then shows the done notice.
    void additem();
    // Saves the main inventory after the materials were taken.
    void SaveDataAfterDel();
    // Hides the notification dialog and all of its notices.
    void ErrorDlg();

    // For the heads-up display: whether a process of this kind runs and how far it is (0 to 1).
    bool busy() const { return !*rules_.flag; }
    float progress() const { return fill_; }

    // Units of the product one process makes.
    static constexpr std::int32_t kProductAmount = 1;
    // Where the last product went, for the done notice.
    enum class Handout { None, Inventory, Beside, Lost };
    std::int32_t product() const { return rules_.product; }
    std::size_t productNotice() const { return rules_.productNotice; }
    Handout lastHandout() const { return handout_; }

protected:
    explicit ProcessingStation(const StationRules& rules) : rules_(rules) {}

    void onCreate() override;
    void onFrame() override;

private:
    GameController* controller();
    bool hasMaterials() const;
    void start();
    void showNotice(std::size_t notice);
    void setFill(float amount);
    // A product of the current mission's tanning goal counts in "AllCounter".
    void countTowardsGoal();
    // Sets the product down beside the station, as an item to pick up, when the main inventory
    // has no room for it: the materials are gone already.
    // False, with the product lost (logged), when the database does not hold it.
    bool placeBeside(std::int32_t itemID);
    // Gives the product to the main inventory, or beside the station when it is full.
    Handout handOut();

    const StationRules& rules_;
    // The progress; cookfill shows it.
    float fill_ = 0;
    Handout handout_ = Handout::None;
};
