/*
 * Holds one table that pairs each item name with its drawing function, and serves it in two ways.
 * Registration renders every row to a sprite under "Icons/" and hands the sprites to the given
 * resources; the lookup returns the bare function, so a caller can draw the same item at another
 * size. A new item needs one row here, and both uses pick it up.
 */
#include "content/pictures/ItemIconPictures.h"

#include <array>
#include <string>

#include "content/pictures/BagPictures.h"
#include "content/pictures/ClothingPictures.h"
#include "content/pictures/FoodPictures.h"
#include "content/pictures/MaterialPictures.h"
#include "content/pictures/SupplyPictures.h"
#include "content/pictures/ToolPictures.h"

using namespace pictures;

namespace {

struct ItemDrawing {
    std::string_view item;
    Drawing draw;
};

// The size must equal the number of rows. Too many rows fail to compile, but too few leave entries
// at the end with a null drawing, which registration would then call.
constexpr std::array<ItemDrawing, 38> kItemDrawings = {{
    {"MessageInABottle", drawMessageInABottle},
    {"Wood", drawWood},
    {"Stone", drawStone},
    {"Fiber", drawFiber},
    {"Metal", drawMetal},
    {"Screw", drawScrew},
    {"Apple", drawApple},
    {"Coconut", drawCoconut},
    {"Meat", drawMeat},
    {"CookedMeat", drawCookedMeat},
    {"Bread", drawBread},
    {"Bandage", drawBandage},
    {"Rawhide", drawRawhide},
    {"Leather", drawLeather},
    {"Rope", drawRope},
    {"Thickclothes", drawThickclothes},
    {"WoodBoard", drawWoodBoard},
    {"SmallPouch", drawSmallPouch},
    {"Satchel", drawSatchel},
    {"CanvasBackpack", drawCanvasBackpack},
    {"HikingBackpack", drawHikingBackpack},
    {"ExpeditionBackpack", drawExpeditionBackpack},
    {"StrawHat", drawStrawHat},
    {"LeatherVest", drawLeatherVest},
    {"CanvasTrousers", drawCanvasTrousers},
    {"Sandals", drawSandals},
    {"WorkGloves", drawWorkGloves},
    {"ShellNecklace", drawShellNecklace},
    {"DriftwoodRing", drawDriftwoodRing},
    {"PearlEarrings", drawPearlEarrings},
    {"Machete", drawMachete},
    {"Spear", drawSpear},
    {"Torch", drawTorch},
    {"Arrow", drawArrow},
    {"FlareGun", drawFlareGun},
    {"Flare", drawFlare},
    {"Grenade", drawGrenade},
    {"BoatPlans", drawBoatPlans},
}};

}  // namespace

void registerItemIconPictures(engine::Resources& resources) {
    // Rendered on the first call only; later calls, also with other resources, add the same shared
    // sprites again without drawing.
    static const Pictures icons = [] {
        Pictures drawn;
        for (const ItemDrawing& icon : kItemDrawings)
            drawn.push_back(
                iconPicture("Icons/" + std::string(icon.item), kItemIconSide, icon.draw));
        return drawn;
    }();
    addPictures(resources, icons);
}

Drawing itemIconDrawing(std::string_view itemName) {
    // An exact, case-sensitive match on the bare item name, without the "Icons/" prefix.
    for (const ItemDrawing& icon : kItemDrawings) {
        if (icon.item == itemName)
            return icon.draw;
    }
    return nullptr;
}
