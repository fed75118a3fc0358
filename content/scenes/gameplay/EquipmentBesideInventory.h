#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class Inventory;

// On the equipment panel: the inventory sheet's portrait opens and closes it by touch, and lights
// while it is open. Opened beside the open inventory, the panel belongs to it: it closes with the
// sheet, and closing it alone gives the sheet back the tabs that closing any panel hides. Opened
// by its key alone, it stands on its own as before. It shares its column with the storage box's
// panel: the one opened last stands there, the other closes. The tutorial's arrow into the sheet's
// first slot would lie over the panel's close control: it is not drawn while the panel is open (the
// tutorial still shows and hides it).
//
// The largest backpack widens the inventory's grid into the panel's column: the panel then turns
// narrow and tall, keeping its outer edge, and the movement stick steps aside when it lies
// under it.
class EquipmentBesideInventory : public engine::Behaviour {
public:
    // Set in the scene: the main inventory, the portrait's highlight and the panel's columns in
    // its two shapes (the slots fill rows of that many).
    engine::Ref<Inventory> main;
    engine::Ref<engine::Object> lit;
    std::int32_t wideColumns = 4, narrowColumns = 2;

    // The portrait's tap: opens the closed panel or closes the open one.
    void toggle();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    bool mainShown() const;
    bool storageShown() const;
    void drawArrow(bool drawn);
    // Whether the main sheet reaches into where the wide shape stands.
    bool crowded() const;
    void reshape(bool narrow);

    bool besideMain_ = false;
    bool narrow_ = false;
    float wideWidth_ = 0;
    engine::Ref<engine::Object> stickAside_;
};
