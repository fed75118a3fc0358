#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class Inventory;

// On the equipment panel: the inventory sheet's portrait opens and closes it by touch, and lights
// while it is open. Opened beside the open inventory, the panel belongs to it: it closes with the
// sheet, and closing it alone gives the sheet back the tabs that closing any panel hides. Opened
// by its key alone, it stands on its own as before. The tutorial's arrow into the sheet's first
// slot would lie over the panel's close control: it is not drawn while the panel is open (the
// tutorial still shows and hides it).
class EquipmentBesideInventory : public engine::Behaviour {
public:
    // Set in the scene: the main inventory and the portrait's highlight.
    engine::Ref<Inventory> main;
    engine::Ref<engine::Object> lit;

    // The portrait's tap: opens the closed panel or closes the open one.
    void toggle();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    bool mainShown() const;
    void drawArrow(bool drawn);

    bool besideMain_ = false;
};
