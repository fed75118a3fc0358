/*
 * Pairs picture paths with drawing functions in constant tables and turns them into one list of
 * pictures, which is then added to the given resources. The theme's and the portraits' pictures
 * are registered first, by their own functions, on every call. The list itself is made only on the
 * first call and reused after that.
 */
#include "content/scenes/gameplay/GamePlayPictures.h"

#include <array>
#include <string>
#include <utility>

#include "content/pictures/BuildingPictures.h"
#include "content/pictures/ClothingPictures.h"
#include "content/pictures/ControlPictures.h"
#include "content/pictures/Drawing.h"
#include "content/pictures/ItemIconPictures.h"
#include "content/pictures/MaterialPictures.h"
#include "content/pictures/SignPictures.h"
#include "content/pictures/ThemePictures.h"
#include "content/pictures/ToolPictures.h"
#include "content/pictures/VitalPictures.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/Theme.h"
#include "game/core/MissionTable.h"

namespace {

constexpr int kHintSide = 128;
constexpr int kArrowSide = 64;
constexpr int kControlSide = 128;

// The keys here are whole paths, unlike the tool and recipe tables, whose bare names get a folder
// put in front. The array's size is written out: a row too many does not compile, while a size
// raised without a new row leaves a blank entry that the loops would still register.
constexpr std::array<std::pair<std::string_view, pictures::Drawing>, 8> kControlDrawings = {{
    {kStickPadPicture, pictures::drawStickPad},
    {kStickKnobPicture, pictures::drawStickKnob},
    {kBarArrowPicture, pictures::drawBarArrow},
    {kButtonFacePicture, pictures::drawButtonFace},
    {kCloseCrossPicture, pictures::drawCloseCross},
    {kHealthPicture, pictures::drawHeart},
    {kHungerPicture, pictures::drawFood},
    {kThirstPicture, pictures::drawWaterDrop},
}};

constexpr std::array<std::pair<std::string_view, pictures::Drawing>, 5> kToolDrawings = {{
    {"Hands", pictures::drawFist},
    {"Axe", pictures::drawStoneAxe},
    {"PickAxe", pictures::drawPickAxe},
    {"Knife", pictures::drawKnife},
    {"Bow", pictures::drawBow},
}};

constexpr int kRecipeSide = 96;
// Some drawings serve the tools as well: drawStoneAxe becomes "Recipes/Axe" with side 96 and
// "Tools/Axe" with side 128, two separate pictures.
constexpr std::array<std::pair<std::string_view, pictures::Drawing>, 13> kRecipeDrawings = {{
    {"Axe", pictures::drawStoneAxe},
    {"PickAxe", pictures::drawPickAxe},
    {"Knife", pictures::drawKnife},
    {"StorageBox", pictures::drawChestSign},
    {"Shelter", pictures::drawShelter},
    {"Campfire", pictures::drawFireSign},
    {"Rope", pictures::drawRope},
    {"WoodBoard", pictures::drawWoodBoard},
    {"Bow", pictures::drawBow},
    {"TanningRack", pictures::drawTanningRack},
    {"ThickClothes", pictures::drawThickclothes},
    {"Clothes", pictures::drawLeatherVest},
    {"Boat", pictures::drawBoat},
}};

}  // namespace

void registerGamePlayPictures(engine::Resources& resources) {
    theme::registerPictures(resources);
    registerPortraitPictures(resources);
    // A function-local static, so a second Resources object receives the same list without
    // building it again; changes to the tables' sources after the first call would not show.
    static const pictures::Pictures drawn = [] {
        pictures::Pictures out;
        // Each help picture shows its resource's icon drawing on a card.
        for (const ResourceHelp& help : kResourceHelp) {
            // A help entry without an icon drawing is skipped, so nothing is registered here under
            // its "Hints/" path.
            if (const pictures::Drawing drawing = itemIconDrawing(help.entry))
                out.push_back(
                    pictures::cardPicture("Hints/" + std::string(help.entry), kHintSide, drawing));
        }
        out.push_back(pictures::iconPicture(std::string(kTutorialArrowPicture), kArrowSide,
                                            pictures::drawPointerArrow));
        for (const auto& [path, drawing] : kControlDrawings)
            out.push_back(pictures::iconPicture(std::string(path), kControlSide, drawing));
        for (const auto& [recipe, drawing] : kRecipeDrawings)
            out.push_back(pictures::iconPicture(
                std::string(kRecipePictureFolder) + std::string(recipe), kRecipeSide, drawing));
        // The names must match the weapons' object names exactly, since the path is made from
        // them.
        for (const auto& [weapon, drawing] : kToolDrawings)
            out.push_back(pictures::iconPicture(
                std::string(kToolPictureFolder) + std::string(weapon), kControlSide, drawing));
        return out;
    }();
    // Outside the static's initialiser, so that every call fills the resources it was given, not
    // just the first.
    pictures::addPictures(resources, drawn);
}
