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
};

}  // namespace engine
