#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture: straight RGBA pixels, rows from the top.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // For a picture drawn sliced (a framed sheet of any size): the pixels along each edge that
    // keep their size, and the canvas units they take on screen. The corners stay as drawn, the
    // edges stretch along and the middle both ways.
    int border = 0;
    float borderUnits = 0;
};

}  // namespace engine
