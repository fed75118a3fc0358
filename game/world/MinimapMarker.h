#pragma once

#include "engine/core/Component.h"

// A point of interest shown on the minimap (a hint rock, for one); the minimap draws only the
// markers that are not hidden.
class MinimapMarker : public engine::Component {
public:
    bool hidden() const { return hidden_; }
    void hide() { hidden_ = true; }

private:
    bool hidden_ = false;
};
