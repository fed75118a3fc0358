#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MainMenuController;
class ButtonLook;

namespace engine {
class Image;
class Text;
}  // namespace engine

// The daily spin as a wheel: the disc of the six rewards turns with the spin's steps, each step
// carrying the reward the controller shows (its SpinChangeImage) round under the pointer, fast
// at first and slower towards the last; when the spin ends the wheel comes to rest on the reward
// and the result says "You won …". The spin button looks unusable while no spin is offered.
class SpinWheelLook : public engine::Behaviour {
public:
    engine::Ref<MainMenuController> menu;
    engine::Ref<engine::Image> disc;
    engine::Ref<engine::Text> result;
    engine::Ref<ButtonLook> spinButton;

    // The wheel's turn, in radians counter-clockwise, and where it is heading.
    float angle() const { return angle_; }
    float goal() const { return goal_; }
    // The reward under the pointer when the wheel stands at `angle` (0 to 5).
    static int rewardAt(float angle);

protected:
    void onEnable() override;
    void onFrame() override;

private:
    int shownReward() const;

    float angle_ = 0, goal_ = 0;
    std::int32_t seenStep_ = 0;
    int seenReward_ = 0;
    bool won_ = false;
};
