#pragma once

#include <string_view>

namespace engine {
class Resources;
}

// Where the tutorial's pointing arrow is registered.
inline constexpr std::string_view kTutorialArrowPicture = "Tutorial/Arrow";
// The on-screen controls' pictures: the movement stick's pad and knob, the sliding bar's arrow,
// a button face the game tints and the panels' close cross.
inline constexpr std::string_view kStickPadPicture = "Controls/StickPad";
inline constexpr std::string_view kStickKnobPicture = "Controls/StickKnob";
inline constexpr std::string_view kBarArrowPicture = "Controls/BarArrow";
inline constexpr std::string_view kButtonFacePicture = "Controls/ButtonFace";
inline constexpr std::string_view kCloseCrossPicture = "Controls/CloseCross";
// Each of the player's weapons at "Tools/" + its object name ("Hands", "Axe", "PickAxe",
// "Knife", "Bow"): the tool buttons and the fire control show them.
inline constexpr std::string_view kToolPictureFolder = "Tools/";
// Each recipe's result at "Recipes/" + the recipe's name ("Axe" ... "Boat"): the crafting dialog
// shows them.
inline constexpr std::string_view kRecipePictureFolder = "Recipes/";
// The vitals' signs beside their bars.
inline constexpr std::string_view kHealthPicture = "Vitals/Health";
inline constexpr std::string_view kHungerPicture = "Vitals/Hunger";
inline constexpr std::string_view kThirstPicture = "Vitals/Thirst";

// The gameplay scene's pictures, drawn in code: the inventory portraits "Characters/1" to
// "Characters/4" (one per player model, shared with the menus), the resource help pictures
// "Hints/" + resource name (the resource on a card), the tutorial's arrow, the
// controls, the tools and the vitals' signs.
void registerGamePlayPictures(engine::Resources& resources);
