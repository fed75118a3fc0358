#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Object;

// Finding the widget under a screen point. The topmost one wins: later siblings draw over earlier
// ones and children over their parent. A widget is an active object with a RectTransform and a
// graphic that is a raycast target; a PointerHitGroup that does not block hits hides its whole
// subtree, and an object without a RectTransform hides its subtree (it is not part of the UI).
Object* raycastCanvas(const Canvas& canvas, Vec2 screenPoint);
// Over several root canvases given bottom first (as the event system lists them).
Object* raycastCanvases(const std::vector<Canvas*>& bottomFirst, Vec2 screenPoint);

}  // namespace engine
