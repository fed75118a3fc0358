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

// The gameplay scene's pictures, drawn in code: the inventory portraits "Characters/1" to
// "Characters/4" (one per player model, shared with the menus), the resource help pictures
// "Hints/" + resource name (the resource on a card), the tutorial's arrow and the controls.
void registerGamePlayPictures(engine::Resources& resources);
