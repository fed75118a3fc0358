#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"

class LocalizedText;

namespace engine {
class Button;
class Dropdown;
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

// Builders for the menus' widgets. Every rectangle is placed by anchors alone: `min` and `max`
// are fractions (0..1) of the parent's rectangle, so a layout reads as a grid of fractions and
// follows the screen's shape.
namespace ui_parts {

struct Area {
    engine::Vec2 min;
    engine::Vec2 max;
};

// A bare rectangle (a container, or an object some behaviour shows and hides).
engine::Object& area(engine::Object& parent, std::string name, Area at);
// The grey of a dialog's sheet: light, so the dark label text reads on it.
inline constexpr float kPanelGrey = 0.95f;
// A dark see-through plate that lets the pointer through, behind labels over a picture; the
// labels on it take kOnPlateText.
engine::Image& textPlate(engine::Object& parent, std::string name, Area at);
inline constexpr engine::Color kOnPlateText{1, 1, 1, 1};
// A rectangle with a picture of one colour; it takes the pointer, so taps on it stop there.
engine::Image& picture(engine::Object& parent, std::string name, Area at, float grey);
// A full picture (a scene, a card) from the resources at `path`; without one it stays `grey`.
engine::Image& drawnPicture(engine::Object& parent, std::string name, Area at,
                            std::string_view path, float grey);
// A light card with a square picture `side` canvas units wide at its centre (its child
// "Picture"), so a square drawing keeps its shape on screens of any shape that leave the card
// at least that tall.
engine::Image& pictureCard(engine::Object& parent, std::string name, Area at, float side,
                           std::string_view path);
// A label filled from the language file by `key` when its scene starts; it lets the pointer
// through to what lies below.
engine::Text& label(engine::Object& parent, std::string name, std::string_view key, Area at);
// Fills a label with its key's text at once, when a language is loaded: its own start step
// comes too late for a panel shown during the frame steps, which is drawn in that frame before
// the start steps of its labels run. Labels that pick their key at start are left to it.
void fillNow(LocalizedText& text);
// A button with a label child "Text" showing `key`; `onClick` runs on each click.
engine::Button& button(engine::Object& parent, std::string name, std::string_view key, Area at,
                       std::function<void()> onClick);
// A slider used as a two-position switch (0 or 1): two labelled halves, named after their
// words, so tapping a half moves the switch there.
engine::Slider& switchSlider(engine::Object& parent, std::string name, Area at,
                             std::string_view leftName, std::string_view leftKey,
                             std::string_view rightName, std::string_view rightKey);
// A slider from 0 to 1 (a tap sets the value under the pointer).
engine::Slider& rangeSlider(engine::Object& parent, std::string name, Area at);
// A drop-down list with a caption child "Label" showing the chosen option.
engine::Dropdown& dropdown(engine::Object& parent, std::string name, Area at,
                           std::vector<std::string> options);

}  // namespace ui_parts
