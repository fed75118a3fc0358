#pragma once

#include "content/pictures/Colour.h"

// The island's palette, shared by the interface's chrome and its pictures: sand and parchment
// for sheets, wood for controls and frames, the sea and the leaf for what is good or chosen, the
// sun for what is picked, the alert for what is short.
namespace palette {

using pictures::rgb;

inline constexpr pictures::Colour kSand = rgb(233, 216, 166);
inline constexpr pictures::Colour kSandDeep = rgb(212, 180, 131);
inline constexpr pictures::Colour kParchment = rgb(246, 235, 208);
inline constexpr pictures::Colour kWood = rgb(139, 90, 43);
inline constexpr pictures::Colour kWoodLight = rgb(156, 100, 52);
inline constexpr pictures::Colour kWoodDark = rgb(92, 58, 30);
inline constexpr pictures::Colour kSea = rgb(42, 157, 143);
inline constexpr pictures::Colour kSeaDeep = rgb(38, 70, 83);
inline constexpr pictures::Colour kLeaf = rgb(106, 153, 78);
inline constexpr pictures::Colour kLeafDeep = rgb(56, 102, 65);
inline constexpr pictures::Colour kSun = rgb(244, 162, 97);
inline constexpr pictures::Colour kAlert = rgb(231, 111, 81);
inline constexpr pictures::Colour kAlertDeep = rgb(180, 60, 45);
inline constexpr pictures::Colour kInk = rgb(43, 33, 24);
inline constexpr pictures::Colour kInkLight = rgb(255, 248, 231);
// A control that cannot be used: a flat grey-brown, neither wood nor sand.
inline constexpr pictures::Colour kSpent = rgb(184, 168, 146);

}  // namespace palette
