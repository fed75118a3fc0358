#pragma once

#include <string>
#include <vector>

#include "content/scenes/UiParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// Shows whether a button stands for the chosen value: a filled wooden face with light words, or a
// sand card with dark words, so the choice reads without telling colours apart.
void paintChosen(engine::Image* face, engine::Text* label, bool chosen);

// A row of buttons, one for each of the player's text sizes ("Size100" ...): a tap stores that
// size, which every label takes at once; the chosen one is painted chosen.
class TextSizeChoice : public engine::Behaviour {
public:
    struct Button {
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> label;
        int value;
    };
    std::vector<Button> buttons;

protected:
    void onFrame() override;
};

TextSizeChoice& textSizeChoice(engine::Object& parent, std::string name, ui_parts::Area at);
