#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Object;

// Places the active children of its object in a grid of equal cells: rows from the top-left,
// as many columns as fit the object's width (at least one), spacing between cells and paddings
// around them. Inactive children take no cell. The placement is applied whenever a child's
// rectangle is computed (see RectTransform), so it always follows the current children.
class GridLayout final : public Component {
public:
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing) { spacing_ = spacing; }

    int paddingLeft() const { return paddingLeft_; }
    int paddingRight() const { return paddingRight_; }
    int paddingTop() const { return paddingTop_; }
    int paddingBottom() const { return paddingBottom_; }
    void setPaddingLeft(int padding) { paddingLeft_ = padding; }
    void setPaddingRight(int padding) { paddingRight_ = padding; }
    void setPaddingTop(int padding) { paddingTop_ = padding; }
    void setPaddingBottom(int padding) { paddingBottom_ = padding; }

    // The cells inside one container rectangle, worked out once for placing many children.
    struct Cells {
        Vec2 topLeft;
        Vec2 step;
        Vec2 size;
        std::size_t columns = 1;
        // Cell number `index`, counting active children only.
        Rect at(std::size_t index) const;
    };
    Cells cells(const Rect& container) const;
    int columnCount(float containerWidth) const;
    Rect cellRect(std::size_t index, const Rect& container) const {
        return cells(container).at(index);
    }
    // Position of a child among the active children of this object (its cell number).
    std::size_t cellIndexOf(const Object& child) const;
    // Height that holds every row of the active children, paddings included.
    float preferredHeight(float containerWidth) const;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    int paddingLeft_ = 0;
    int paddingRight_ = 0;
    int paddingTop_ = 0;
    int paddingBottom_ = 0;
};

}  // namespace engine
