#pragma once

#include <memory>

#include "content/scenes/Theme.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

// Shows a button's state on its face every frame (whoever makes it usable or not): at rest,
// pressed while a finger holds it, or unusable. The three differ in shape and mark as well as in
// colour: the pressed face sits lower with what is on it, the unusable one is flat and grey, its
// picture and label faded, with a lock in its corner.
class ButtonLook : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
public:
    enum class State { Rest, Pressed, Spent };

    theme::Face kind = theme::Face::Wood;
    std::shared_ptr<const engine::Sprite> rest, pressed, spent;
    // Shown as unusable while set although it still takes taps (a craft button whose recipe
    // lacks materials still tells why when pressed).
    bool looksSpent = false;

    State state() const { return state_; }
    // Takes the faces and ink of another kind (a switch whose chosen side is filled).
    void setFace(theme::Face face);

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    void apply(State state);
    // The children drawn on the face that move down when it is pressed.
    void shift(float by);

    State state_ = State::Rest;
    bool held_ = false;
    bool applied_ = false;
    // Whether what is on the face sits sunk by a press.
    bool sunk_ = false;
    engine::Ref<engine::Object> lock_;
    engine::Color pictureAtRest_{};
};
