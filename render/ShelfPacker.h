#pragma once

#include <vector>

namespace render {

// Places rectangles on a square page in shelves: rows as tall as the first rectangle that opened
// them, filled from the left. A rectangle goes on the lowest-wasting shelf that takes it (wasting
// at most a third of the shelf's height), or on a new shelf under the last.
class ShelfPacker {
public:
    struct Spot {
        int x = 0, y = 0;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    // Where the rectangle's top left corner goes; false when the page has no room for it.
    bool reserve(int width, int height, Spot& spot);
    // Everything placed after the last `keep` is forgotten; the page fills again from there.
    void keep() { kept_ = shelves_; }
    void restart() { shelves_ = kept_; }

    int side() const { return side_; }

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };
    int side_;
    std::vector<Shelf> shelves_, kept_;
};

}  // namespace render
