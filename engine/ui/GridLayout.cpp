/*
 * Turns a container rectangle, paddings, spacing and cell size into cell rectangles, with y
 * growing upwards. cells() fixes the origin, step and column count once, and at() then places an
 * index from them. cellIndexOf and preferredHeight both count active children only, so the height
 * matches the rows that get placed.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

int GridLayout::columnCount(float containerWidth) const {
    const float step = cellSize_.x + spacing_.x;
    if (step <= 0)
        return 1;
    // n cells need only n - 1 gaps, so one spacing is added back: usable 320, cells 100 and
    // spacing 10 give 330 / 110 = 3 columns.
    const float usable = containerWidth - static_cast<float>(paddingLeft_ + paddingRight_);
    // The small slack keeps an exactly fitting width from losing a column to rounding.
    const int fit = static_cast<int>(std::floor((usable + spacing_.x + 0.001f) / step));
    return std::max(1, fit);
}

GridLayout::Cells GridLayout::cells(const Rect& container) const {
    const Vec2 topLeft{container.min.x + static_cast<float>(paddingLeft_),
                       container.max().y - static_cast<float>(paddingTop_)};
    return {topLeft, cellSize_ + spacing_, cellSize_,
            static_cast<std::size_t>(columnCount(container.size.x))};
}

Rect GridLayout::Cells::at(std::size_t index) const {
    const auto column = static_cast<float>(index % columns);
    const auto row = static_cast<float>(index / columns);
    const float left = topLeft.x + column * step.x;
    const float top = topLeft.y - row * step.y;
    // The rectangle starts at its lowest corner, one cell height below the row's top.
    return {{left, top - size.y}, size};
}

// An object that is not a child here gets the count of active children.
std::size_t GridLayout::cellIndexOf(const Object& child) const {
    std::size_t index = 0;
    const Object& owner = object();
    for (std::size_t i = 0; i < owner.childCount(); ++i) {
        const Object* sibling = owner.child(i);
        if (sibling == &child)
            break;
        if (sibling->activeSelf())
            ++index;
    }
    return index;
}

float GridLayout::preferredHeight(float containerWidth) const {
    std::size_t cells = 0;
    const Object& owner = object();
    for (std::size_t i = 0; i < owner.childCount(); ++i) {
        if (owner.child(i)->activeSelf())
            ++cells;
    }
    const auto columns = static_cast<std::size_t>(columnCount(containerWidth));
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const auto rows = static_cast<float>((cells + columns - 1) / columns);
    const float gaps = rows > 0 ? (rows - 1) * spacing_.y : 0;
    return static_cast<float>(paddingTop_ + paddingBottom_) + rows * cellSize_.y + gaps;
}

}  // namespace engine
