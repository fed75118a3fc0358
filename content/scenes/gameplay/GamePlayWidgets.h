#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "content/scenes/UiParts.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

// Widgets of the gameplay canvas that the menus' builders do not make.
namespace gameplay_widgets {

// Where a control of the heads-up display sits: `size` canvas units, its corner `corner` (0 or
// 1 on each axis, of itself and of the parent) `offset` units from the parent's same corner
// (inward is positive away from the left and bottom, negative away from the right and top). A
// fixed size keeps a control thumb-sized on every screen; the corner keeps it in reach.
struct Pin {
    engine::Vec2 corner;
    engine::Vec2 offset;
    engine::Vec2 size;
};
void pin(engine::Object& object, const Pin& at);
// Canvas units the heads-up display keeps from the screen's long sides, clear of notches and
// rounded corners.
inline constexpr float kHudSide = 44;
// The top of the minimap's row under the task card, which the map button shares.
inline constexpr float kMinimapRowTop = -158;
// A bare rectangle pinned there.
engine::Object& pinnedArea(engine::Object& parent, std::string name, const Pin& at);

// A button whose child 0 is a highlight (inactive unless `lit`) and child 1 its label "Text":
// the layout of the tabs, the recipe buttons and the hinted controls.
// With a sign, the sign stands at the label's left (child 2 "Picture").
engine::Button& highlightedButton(engine::Object& parent, std::string name, std::string_view key,
                                  ui_parts::Area at, std::function<void()> onClick,
                                  bool lit = false, std::string_view sign = {});
// A plain picture that runs `onClick` when tapped; its children are the caller's.
engine::Object& pressable(engine::Object& parent, std::string name, ui_parts::Area at,
                          std::function<void()> onClick);
// A picture that lets the pointer through (arrows, gauges, the movement stick).
engine::Image& decoration(engine::Object& parent, std::string name, ui_parts::Area at, float grey);
// A picture from the resources at `path`, shown untinted, that lets the pointer through.
engine::Image& drawnDecoration(engine::Object& parent, std::string name, ui_parts::Area at,
                               std::string_view path);
// Edges of `width` canvas units along the four sides of `parent`, drawn over its children:
// as thin on a wide rectangle as on a square one.
void rim(engine::Object& parent, engine::Color colour, float width);
// The "Highlight" round a control's whole face: a sun-coloured frame with a tick in its corner
// (the chosen tab or recipe), hidden unless `lit`; without the tick for a hint of what to press.
engine::Image& highlight(engine::Object& parent, bool lit, bool ticked = true);
// The same for a round control: a sun-coloured ring round it.
engine::Image& highlightRing(engine::Object& parent, bool lit);
// A round wooden control of the heads-up display with its sign as the child "Picture" (the
// caller adds what else it holds); it shows its pressed and unusable states.
engine::Object& roundButton(engine::Object& parent, std::string name, std::string_view sign,
                            std::function<void()> onClick);
// A label the game fills itself (counts, mission texts set by the controller).
engine::Text& valueText(engine::Object& parent, std::string name, ui_parts::Area at);
// A rectangle with `key`'s label that is hidden at rest (the notices).
engine::Object& notice(engine::Object& parent, std::string name, std::string_view key,
                       ui_parts::Area at);
// Hides `target` when run; does nothing once it is gone.
std::function<void()> hide(engine::Object& target);
// A value-change handler that ignores the value and runs `call`.
template <class Value>
std::function<void(Value)> ignoringValue(std::function<void()> call) {
    return [call = std::move(call)](Value) { call(); };
}

}  // namespace gameplay_widgets
