#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Sprite.h"

// A colour of our generated pictures.
struct Rgb {
    std::uint8_t r, g, b;
};

// A small sprite of one plain colour: what our pictures are until they are drawn for real.
std::shared_ptr<engine::Sprite> plainPicture(std::string name, Rgb colour);
