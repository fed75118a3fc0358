/*
 * Hands out room on a square page by scanning its shelves in order; a failed request changes
 * neither the shelves nor the caller's spot.
 */
#include "render/ShelfPacker.h"

namespace render {

bool ShelfPacker::reserve(int width, int height, Spot& spot) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_)
        return false;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        // A shelf 12 tall takes heights 8 to 12, as 12 * 2 <= 8 * 3; a height of 7 fails, 24 being
        // over 21.
        if (shelf.height >= height && shelf.height * 2 <= height * 3 &&
            shelf.used + width <= side_ && (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > side_)
            return false;
        shelves_.push_back({top, height, 0});
        best = &shelves_.back();
    }
    spot = {best->used, best->top};
    best->used += width;
    return true;
}

}  // namespace render
