#pragma once

#include "engine/core/Component.h"

namespace engine {

// Draws its object and everything under it this much see-through (0..1), over the colours their
// pictures and labels set themselves: the player's opacity for a group of controls.
class GroupAlpha final : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

private:
    float alpha_ = 1;
};

}  // namespace engine
