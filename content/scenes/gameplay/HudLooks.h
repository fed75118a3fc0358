#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Object;
class Text;
}  // namespace engine

// The pick-up mode button shows its mode, not by the lamp's colour alone: in the automatic mode
// its face is filled wood with a tick, otherwise a sand card (its word is PickUpModeWord's).
// The mode is read from the saved key every frame (the game switches it back on a full
// inventory).
class PickModeLook : public engine::Behaviour {
protected:
    void onFrame() override;

private:
    int shown_ = -1;
};

// Slides the bar's body out of sight while the bar is closed: the controller plays "CloseBar" or
// "OpenBar" on the bar's Animator, this shows what the state says.
class BarSlide : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> bar;
    engine::Ref<engine::Object> body;

protected:
    void onFrame() override;
};

class GameController;

// A gathering notice that floats up from where it shows and fades while the game shows it:
// the resource's picture, "+N", its name and how many the player now has.
class GainFloat : public engine::Behaviour {
public:
    engine::Ref<GameController> game;
    std::string item;
    int amount = 1;
    engine::Ref<engine::Text> words;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    float age_ = 0;
    bool filled_ = false;
    std::optional<engine::Vec2> rest_;
};

// Tells what the player gained, over the heads-up display: a picked-up item's picture flies
// from the middle of the screen into the inventory button, which swells a moment as it lands;
// a daily or video reward shows as a note that floats up and fades.
class GainFeed : public engine::Behaviour {
public:
    engine::Ref<GameController> game;
    engine::Ref<engine::Object> inventoryButton;

    // The flights and notes on their way (for tests).
    std::size_t flying() const;
    std::size_t notes() const;

protected:
    void onStart() override;
    void onFrame() override;

private:
    struct Shown {
        engine::Ref<engine::Object> object;
        float age = 0;
        bool flight = false;
        engine::Vec2 from, to;
    };
    void show(int itemId, int amount, const std::string& why, bool flight);
    engine::Object& pooled(bool flight);
    // A point of the canvas, from its middle, where `object`'s rectangle has its middle.
    std::optional<engine::Vec2> canvasPointOf(const engine::Object& object) const;

    std::vector<Shown> shown_;
    std::vector<engine::Ref<engine::Object>> spare_, spareFlights_;
    float bump_ = 0;
};
