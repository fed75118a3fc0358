#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/Theme.h"
#include "engine/core/Behaviour.h"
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
// The plate under a loading screen's words and bar, the same but opaque.
engine::Image& loadingPlate(engine::Object& parent, std::string name, Area at);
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
// A label the code fills (a file's name, an outcome); it lets the pointer through.
engine::Text& plainLabel(engine::Object& parent, std::string name, Area at);
// A label filled from the language file by `key` when its scene starts; it lets the pointer
// through to what lies below.
engine::Text& label(engine::Object& parent, std::string name, std::string_view key, Area at);
// A control's label "Text" over its whole face, its words kept off the rim; filled by the key,
// or by the code when there is none.
engine::Text& faceLabel(engine::Object& control, std::string_view key);
// A control's label spans its face but keeps `clear` units at one end for a mark (a sign, a
// tick, a chevron, a lock), and never comes nearer than kLabelInset to a rim or a mark, so long
// words in any language keep off the edges. The other end, the height and the vertical place
// stay as they are; the label's anchors span its face across.
inline constexpr float kLabelInset = 6;
void clearLabelLeft(engine::Object& label, float clear);
void clearLabelRight(engine::Object& label, float clear);
// A label of two lines on a low plate keeps kLabelInset off its top and bottom rims too.
void clearLabelTopBottom(engine::Object& label);
// Fills a label with its key's text at once, when a language is loaded: its own start step
// comes too late for a panel shown during the frame steps, which is drawn in that frame before
// the start steps of its labels run. Labels that pick their key at start are left to it.
void fillNow(LocalizedText& text);
// A wooden button with a label child "Text" showing `key`; `onClick` runs on each click. It
// shows its pressed and unusable states (theme::showStates).
engine::Button& button(engine::Object& parent, std::string name, std::string_view key, Area at,
                       std::function<void()> onClick);
// A button with the sign `sign` (theme::sign) as its child "Picture": at its left end beside the
// label, or alone in its middle when `key` is empty. With neither, its label is the code's to
// fill.
engine::Button& iconButton(engine::Object& parent, std::string name, std::string_view key,
                           std::string_view sign, Area at, std::function<void()> onClick,
                           theme::Face face = theme::Face::Wood);
// Puts the sign on a control as its child "Picture", sized to the control when it starts.
engine::Image& addSign(engine::Object& control, std::string_view sign, bool besideLabel);
// A slider used as a two-position switch (0 or 1): two labelled halves, named after their
// words, so tapping a half moves the switch there. The chosen half is filled and ticked.
engine::Slider& switchSlider(engine::Object& parent, std::string name, Area at,
                             std::string_view leftName, std::string_view leftKey,
                             std::string_view rightName, std::string_view rightKey);
// A slider from 0 to 1 (a tap sets the value under the pointer): a groove filled up to the
// value, and a round knob ("SliderKnob") there that shows pressed while a finger holds it.
engine::Slider& rangeSlider(engine::Object& parent, std::string name, Area at);
// A loading bar's fill inside the rectangle `at` of its track: leaf green, filled from the left,
// empty at first.
engine::Image& loadingFill(engine::Object& parent, std::string name, Area at);
// The game's mark and name at the top of a loading screen.
void loadingTitle(engine::Object& screen);
// A drop-down list with a caption child "Label" showing the chosen option.
engine::Dropdown& dropdown(engine::Object& parent, std::string name, Area at,
                           std::vector<std::string> options);

// Shows a drop-down list's options in the player's language: option i reads as the text of
// `prefix` + option i where the language has it (the options keep their names, which the game
// knows them by). Follows a change of language at once.
void translateOptions(engine::Dropdown& list, std::string prefix);
// Shows the options as these texts, whatever the language (each language in its own words).
void showOptionsAs(engine::Dropdown& list, std::vector<std::string> texts);

class TranslatedOptions : public engine::Behaviour {
public:
    std::string prefix;

protected:
    void onFrame() override;

private:
    int seenLoads_ = -1;
};

// Sizes a control's sign to the control once it is laid out, beside its label or alone.
class SignFit : public engine::Behaviour {
public:
    bool besideLabel = true;
    void fit();

protected:
    void onStart() override;
    // A screen of another shape resizes the control.
    void onFrame() override;

private:
    engine::Vec2 fittedTo_{-1, -1};
};

}  // namespace ui_parts
