#pragma once

#include <string>
#include <string_view>

#include "content/pictures/Palette.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Object;
class Resources;
class Text;
}  // namespace engine

// The one look of every screen: the island palette, the framed sheets, the faces of controls
// with their pressed, unusable and picked states, and the signs and marks drawn on them. Screens
// take it through the builders of UiParts; anything built by hand dresses itself here.
namespace theme {

constexpr engine::Color colour(pictures::Colour c) {
    return {c.r, c.g, c.b, c.a};
}
constexpr engine::Color withAlpha(engine::Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

inline constexpr engine::Color kSand = colour(palette::kSand);
inline constexpr engine::Color kSandDeep = colour(palette::kSandDeep);
inline constexpr engine::Color kParchment = colour(palette::kParchment);
inline constexpr engine::Color kWood = colour(palette::kWood);
inline constexpr engine::Color kWoodDark = colour(palette::kWoodDark);
inline constexpr engine::Color kSea = colour(palette::kSea);
inline constexpr engine::Color kSeaDeep = colour(palette::kSeaDeep);
inline constexpr engine::Color kLeaf = colour(palette::kLeaf);
inline constexpr engine::Color kLeafDeep = colour(palette::kLeafDeep);
inline constexpr engine::Color kSun = colour(palette::kSun);
inline constexpr engine::Color kAlert = colour(palette::kAlert);
inline constexpr engine::Color kAlertDeep = colour(palette::kAlertDeep);
// Text on sheets and sand, and text on wood and on dark plates.
inline constexpr engine::Color kInk = colour(palette::kInk);
inline constexpr engine::Color kInkLight = colour(palette::kInkLight);
// The ink of a label on a control that cannot be used.
inline constexpr engine::Color kSpentInk{0.17f, 0.13f, 0.09f, 0.85f};
// What dims the screen behind a dialog.
inline constexpr engine::Color kShade{0.06f, 0.05f, 0.03f, 0.55f};

// ---- The chrome, shown sliced ----
inline constexpr std::string_view kSheet = "Theme/Sheet";
inline constexpr std::string_view kWoodFace = "Theme/WoodFace";
inline constexpr std::string_view kWoodFacePressed = "Theme/WoodFacePressed";
inline constexpr std::string_view kSpentFace = "Theme/SpentFace";
inline constexpr std::string_view kCardFace = "Theme/CardFace";
inline constexpr std::string_view kCardFacePressed = "Theme/CardFacePressed";
inline constexpr std::string_view kFieldFace = "Theme/FieldFace";
inline constexpr std::string_view kPickedFrame = "Theme/PickedFrame";
inline constexpr std::string_view kSlotFace = "Theme/SlotFace";
inline constexpr std::string_view kTrackFace = "Theme/TrackFace";
inline constexpr std::string_view kPillFace = "Theme/PillFace";
// ---- Round controls, shown whole ----
inline constexpr std::string_view kRoundFace = "Theme/RoundFace";
inline constexpr std::string_view kRoundFacePressed = "Theme/RoundFacePressed";
inline constexpr std::string_view kRoundSpent = "Theme/RoundSpent";
inline constexpr std::string_view kGaugeRing = "Theme/GaugeRing";
inline constexpr std::string_view kPickedRing = "Theme/PickedRing";
// ---- Marks of a state ----
inline constexpr std::string_view kTickMark = "Marks/Tick";
inline constexpr std::string_view kCrossMark = "Marks/Cross";
inline constexpr std::string_view kLockMark = "Marks/Lock";
inline constexpr std::string_view kChevronMark = "Marks/Chevron";
// ---- The title's picture and the wheel ----
inline constexpr std::string_view kLogo = "Theme/Logo";
inline constexpr std::string_view kTitle = "Theme/Title";
// The title picture's width over its height.
inline constexpr float kTitleAspect = 640.0f / 150.0f;
inline constexpr std::string_view kRewardWheel = "Theme/RewardWheel";
inline constexpr std::string_view kWheelPointer = "Theme/WheelPointer";

// The sign of a control by its name (a name with a "/" is a picture path of its own, such as an
// item's icon): "Bag", "Hammer", "Pause", "Hand", "Map", "Gear", "Play",
// "Continue", "Gift", "Door", "Star", "Games", "Shield", "Scroll", "Close", "Yes", "Home",
// "Retry", "Clock", "Video", "Bin", "Split", "Use", "Chest", "Fire", "Spin", "Sound", "Mute",
// "Save".
std::string sign(std::string_view name);

// Draws the look's pictures once per run and registers them (every scene calls it).
void registerPictures(engine::Resources& resources);

// How a control's face looks: a raised wooden button, a sand card, a parchment field set in the
// sheet, or a round wooden control of the heads-up display.
enum class Face { Wood, Card, Field, Round };

// Gives the image the face's picture, untinted; a sliced one for all but the round face.
void dressFace(engine::Image& face, Face kind);
// The ink of a label on that face.
engine::Color inkOn(Face kind);
// Gives the image a framed parchment sheet (dialogs, panels).
void dressSheet(engine::Image& sheet);
// A plain picture of one of the look's sliced chrome pictures (slots, tracks, pills).
void dressSliced(engine::Image& image, std::string_view path);
// Makes a button show its states: pressed (a face pushed into its lip, what is on it moved
// down), unusable (a flat grey face, its picture and label dimmed and a lock at its corner) and
// at rest. The button's object must hold the face image.
void showStates(engine::Object& button, Face kind);

}  // namespace theme
