#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class EventSystem;

// A screen as the player holds it: its size in points (CSS pixels in the browser, pixels at
// 96 dpi on the desktop) and the device pixels per point.
struct ScreenShape {
    Vec2 points{1280, 720};
    float pixelRatio = 1;
    // False where nothing is drawn (a headless run without a screenshot): pictures made only to
    // be seen are then not made.
    bool drawn = true;
};

// "WxH" or "WxH@R" (points, then the pixel ratio), each side 1 to 8192, the ratio 0.5 to 8.
std::optional<ScreenShape> parseScreenShape(std::string_view text);

// The interface is laid out for the smallest landscape phone screen we design for and grows
// with the screen's physical size: one canvas unit is one point on that phone, and a larger
// screen scales every unit up until the design just fits either side. Smaller screens shrink it
// a little, never below kSmallestUnit points.
inline constexpr Vec2 kDesignScreen{844, 390};
inline constexpr float kSmallestUnit = 0.75f;

// Points per canvas unit on a screen of this size.
float pointsPerUnit(Vec2 points);
// The canvas size in units for a screen of this size: at least the design screen on either side
// (for screens no smaller than it) and of the screen's own shape.
Vec2 canvasUnitsFor(Vec2 points);
// Lays every canvas of the engine out for a screen of this size in points, and every canvas a
// later scene brings (the event system hands the size on as they sign in); the event system
// also keeps the screen's device pixels per point.
void fitCanvasesToScreen(EventSystem& events, Vec2 points, float pixelsPerPoint = 1);
void fitCanvasesToScreen(Engine& engine, Vec2 points, float pixelsPerPoint = 1);

}  // namespace engine
