#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Plays named animation states on its object. Only the state is kept: the renderer or a later
// animation system turns it into movement.
class Animator : public Component {
public:
    explicit Animator(std::string initialState = {}) : state_(std::move(initialState)) {}

    void play(std::string state) { state_ = std::move(state); }
    const std::string& currentState() const { return state_; }

private:
    std::string state_;
};

}  // namespace engine
