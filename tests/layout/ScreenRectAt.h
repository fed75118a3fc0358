#pragma once

#include <string>

#include "engine/ui/Rect.h"

namespace engine {
class Engine;
}

// Where the object at `path` lies on screen; an empty rectangle, and a failed expectation, when
// there is no such object or it has no place on the screen.
engine::Rect screenRectAt(engine::Engine& engine, const std::string& path);
