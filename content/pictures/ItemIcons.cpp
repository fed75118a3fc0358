/*
 * Registers one plain picture per item from a table of names and colours. Each row's name is
 * turned into an "Icons/" path, and that path goes both to the picture and to the resources as the
 * key. Nothing is kept between calls: each call walks the table and asks for its pictures again.
 */
#include "content/pictures/ItemIcons.h"

#include <array>
#include <string>
#include <string_view>

#include "content/pictures/PlainPicture.h"
#include "engine/core/Resources.h"

namespace {

struct IconColour {
    std::string_view item;
    Rgb colour;
};

// The size is written out and must follow the rows: an extra row fails to compile, while a missing
// one leaves a blank entry that would still be registered, under the bare "Icons/" path.
constexpr std::array<IconColour, 38> kIconColours = {{
    {"MessageInABottle", {120, 180, 170}},
    {"Wood", {130, 85, 45}},
    {"Stone", {128, 128, 128}},
    {"Fiber", {150, 190, 90}},
    {"Metal", {150, 160, 175}},
    {"Screw", {185, 185, 195}},
    {"Apple", {200, 35, 40}},
    {"Coconut", {110, 70, 35}},
    {"Meat", {190, 80, 85}},
    {"CookedMeat", {140, 70, 40}},
    {"Bread", {215, 170, 100}},
    {"Bandage", {240, 240, 235}},
    {"Rawhide", {175, 135, 100}},
    {"Leather", {125, 75, 40}},
    {"Rope", {190, 160, 105}},
    {"Thickclothes", {95, 110, 80}},
    {"WoodBoard", {170, 120, 70}},
    {"SmallPouch", {160, 120, 80}},
    {"Satchel", {140, 100, 65}},
    {"CanvasBackpack", {170, 160, 120}},
    {"HikingBackpack", {60, 110, 70}},
    {"ExpeditionBackpack", {200, 90, 40}},
    {"StrawHat", {225, 200, 120}},
    {"LeatherVest", {115, 70, 40}},
    {"CanvasTrousers", {150, 140, 105}},
    {"Sandals", {150, 105, 60}},
    {"WorkGloves", {180, 150, 90}},
    {"ShellNecklace", {240, 220, 200}},
    {"DriftwoodRing", {165, 140, 110}},
    {"PearlEarrings", {235, 235, 240}},
    {"Machete", {170, 175, 185}},
    {"Spear", {120, 95, 60}},
    {"Torch", {240, 150, 40}},
    {"Arrow", {160, 130, 90}},
    {"FlareGun", {220, 120, 30}},
    {"Flare", {230, 40, 30}},
    {"Grenade", {70, 90, 50}},
    {"BoatPlans", {220, 215, 190}},
}};

}  // namespace

void registerItemIconPictures(engine::Resources& resources) {
    for (const IconColour& icon : kIconColours) {
        // The item is a string_view, which has no + with a string literal, hence the explicit
        // std::string.
        const std::string path = "Icons/" + std::string(icon.item);
        resources.addSprite(path, plainPicture(path, icon.colour));
    }
}
