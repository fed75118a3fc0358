#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Scene;

// Helpers for building UI trees in code, shared by the content and the tests.

// A scene root with a RectTransform and a Canvas of the given screen size (pixels).
Object& createCanvas(Scene& scene, std::string name, Vec2 screenSize);
// A child object with a RectTransform, ready for widgets.
Object& createRectChild(Object& parent, std::string name);

}  // namespace engine
