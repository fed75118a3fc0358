#pragma once

#include <vector>

#include "engine/core/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

// How well a label reads on what is drawn under it, as the web's contrast ratio measures it
// (1 to 21; running text wants 4.5).
namespace contrast {

// A picture already drawn: where, its tint, and its pixels when it has a sprite. A sliced picture
// keeps its sprite's border at `slice` (in the rect's units) along each edge and stretches the
// middle, left empty when `hollow`.
struct Layer {
    engine::Rect rect;
    engine::Color colour;
    const engine::Sprite* sprite = nullptr;
    float slice = 0;
    bool hollow = false;
};

float ratio(engine::Color a, engine::Color b);
// The lowest ratio of `text` over the layers under five points of `where` (its middle and its
// quarters), the world behind them taken as black and as white, whichever reads worse.
float worstUnder(engine::Color text, const engine::Rect& where, const std::vector<Layer>& under);

}  // namespace contrast
