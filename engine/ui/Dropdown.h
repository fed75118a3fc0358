#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Canvas;
class Object;
class Text;
struct Rect;

// A drop-down list of labelled options with the chosen position as its value. Clicking it opens
// the list: a "Dropdown List" object put last under the root canvas (so it draws and is hit above
// everything there), holding one entry per option named "Item N: label" (N from 0), each as tall
// as the drop-down. It hangs below the drop-down, or stands above it when there is no room below,
// or else is moved as little as keeps it on the canvas. Just under it a "Dropdown Blocker" covers
// the canvas, so a tap off the list closes it and reaches nothing behind. Choosing an entry closes
// the list, makes that entry the event system's selected object and then sets the value, so
// value-changed handlers can read the selected entry's name. A closed list's entries stay readable
// until the end of the frame.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    void addOption(std::string label);
    // What the player reads for each option where it is not the option itself (a word in the
    // player's language for an option the game knows by its own name): the caption and the
    // entries' labels show these, the entries keep the options' names. Missing ones read as the
    // options.
    void setOptionTexts(std::vector<std::string> texts);
    const std::string& optionText(std::size_t index) const;

    // How an open list looks: its entries, the chosen one (with a mark at its right end, so the
    // choice does not rest on its colour alone), the lines between them and their text.
    struct ListLook {
        Color entry = Color::white();
        Color chosenEntry{0.85f, 0.9f, 0.96f, 1};
        Color separator{0.82f, 0.82f, 0.82f, 1};
        Color text{0.2f, 0.2f, 0.2f, 1};
        std::shared_ptr<const Sprite> chosenMark;
    };
    void setListLook(ListLook look) { look_ = std::move(look); }

    int value() const { return value_; }
    // Held within the options (0 while there are none); handlers run only when it changes.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    CallbackList<int>& onValueChanged() { return onValueChanged_; }
    // The label showing the chosen option, kept up to date when set.
    void setCaption(Text* caption);

    bool isOpen() const { return static_cast<bool>(list_); }
    void show();
    void hide();
    // What clicking entry `index` does.
    void choose(int index);
    // The open list's entry, or nullptr.
    Object* entry(int index) const;
    static std::string entryName(int index, std::string_view label);

    void onPointerClick(const PointerEvent& event) override;

protected:
    void onDisable() override { hide(); }

private:
    int constrain(int value) const;
    void refreshCaption();
    void buildList(const Rect& screenRect, const Canvas& canvas);

    std::vector<std::string> options_;
    std::vector<std::string> optionTexts_;
    ListLook look_;
    int value_ = 0;
    CallbackList<int> onValueChanged_;
    Ref<Text> caption_;
    Ref<Object> list_;
    Ref<Object> blocker_;
};

}  // namespace engine
