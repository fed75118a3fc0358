#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerOptions.h"

namespace engine {
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

// The player's options over the whole canvas, hidden until opened from the settings: three pages
// of rows (the general options, the hands' and the desktop's keys), each a label and its control,
// with the pages' tabs at the top and the way back at the foot. Every control stores its option
// at once, where the game reads it afresh.
class OptionsPage : public engine::Behaviour {
public:
    struct Control {
        engine::Ref<engine::Slider> slider;
        player_options::Option option;
        // A range's value in numbers beside its slider; none for a switch.
        engine::Ref<engine::Text> value;
    };
    struct Tab {
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Object> page;
    };

    std::vector<Control> controls;
    std::vector<Tab> tabs;

    void open();
    void close();
    void showPage(std::size_t index);

protected:
    void onFrame() override;

private:
    void restore();
};

// Builds the page on `canvas` ("OptionsPage", hidden).
OptionsPage& buildOptionsPage(engine::Object& canvas);
