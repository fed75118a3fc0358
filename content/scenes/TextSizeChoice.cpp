/*
 * Builds a row of text size buttons and keeps their faces in step with the stored option. A tap
 * only writes the preference; onFrame reads it back each frame and repaints the row, so a value
 * changed elsewhere shows here too.
 */
#include "content/scenes/TextSizeChoice.h"

#include "content/scenes/ButtonLook.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerOptions.h"

void paintChosen(engine::Image* face, engine::Text* label, bool chosen) {
    const theme::Face kind = chosen ? theme::Face::Wood : theme::Face::Card;
    // A face without a ButtonLook keeps its picture, yet the label below is still recoloured.
    if (ButtonLook* look = face ? face->object().get<ButtonLook>() : nullptr)
        look->setFace(kind);
    if (label)
        label->setColor(theme::inkOn(kind));
}

void TextSizeChoice::onFrame() {
    const int chosen =
        player_options::read(engine().prefs(), engine().log(), player_options::TextSize);
    for (const Button& button : buttons)
        paintChosen(button.face.get(), button.label.get(), button.value == chosen);
}

TextSizeChoice& textSizeChoice(engine::Object& parent, std::string name, ui_parts::Area at) {
    engine::Object& row = ui_parts::area(parent, std::move(name), at);
    auto& choice = row.add<TextSizeChoice>();
    const auto& sizes = player_options::TextSize.only;
    // Equal shares of the row's width: with four sizes each gets 0.25, and the second button spans
    // 0.26 to 0.49 after the 0.01 margins.
    const float share = 1.0f / static_cast<float>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int value = sizes[i];
        const float left = static_cast<float>(i) * share;
        engine::Button& button = ui_parts::button(
            row, "Size" + std::to_string(value), "options.size" + std::to_string(value),
            {{left + 0.01f, 0}, {left + share - 0.01f, 1}},
            handlerOf(choice, [value](TextSizeChoice& c) {
                player_options::write(c.engine().prefs(), player_options::TextSize, value);
            }));
        // Child 0 is the label because ui_parts::button passes no sign, which would otherwise be
        // added first.
        choice.buttons.push_back({button.object().get<engine::Image>(),
                                  button.object().child(0)->get<engine::Text>(), value});
    }
    return choice;
}
