#pragma once

#include <string>
#include <string_view>

#include "content/scenes/UiParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// The text size of a menu sheet's title, a step above its running text.
inline constexpr int kMenuTitleSize = 18;

// What lies behind a dialog: the screen dimmed and closed to taps (a dialog that must be
// answered), dimmed only (one that play goes on under), or nothing.
enum class Backdrop { Blocking, Dimming, None };

// Shows its shade while its dialog is shown, whoever opens or closes the dialog.
class DialogShade : public engine::Behaviour {
public:
    engine::Ref<engine::Object> shade;

protected:
    void onEnable() override;
    void onDisable() override;
};

// A menu panel laid out in canvas units at the size it has on the smallest phone and held at
// its parent's centre: taller screens give it room around it instead of stretching its rows
// past a thumb's size.
struct MenuSheet {
    engine::Vec2 size;

    // The area `width` x `height` units whose top-left corner lies `left`, `top` units into the
    // sheet, as the fractions the builders take.
    ui_parts::Area at(float left, float top, float width, float height) const;
    // Gives `panel` this sheet's size at the centre of its parent.
    void hold(engine::Object& panel) const;
    // A dialog's framed parchment sheet of this size at the centre of `parent`, hidden until
    // shown, over its backdrop (the object `name` + "Shade", just below it).
    engine::Object& hiddenDialog(engine::Object& parent, std::string name,
                                 Backdrop backdrop = Backdrop::Blocking) const;
    // The sheet's title, centred across its top in the menus' title size.
    engine::Text& title(engine::Object& dialog, std::string_view key) const;
};
