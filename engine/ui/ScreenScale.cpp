/*
 * Parses a screen size written as text, and converts a size in points into a canvas size in whole
 * units for the event system. The pixel ratio is passed along beside it and does not enter the
 * unit calculation.
 */
#include "engine/ui/ScreenScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

constexpr int kLargestSide = 8192;

std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12a" is refused, as are empty text and values too
    // large for an int.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > kLargestSide)
        return std::nullopt;
    return value;
}

// Pixel ratios as phones report them: 1, 1.5, 2.75, 3.
std::optional<float> ratio(std::string_view text) {
    // strtof would also accept signs, exponents and leading spaces, so other characters are
    // refused first. It needs a terminated string, hence the copy below.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789.") != text.npos)
        return std::nullopt;
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    if (!(value >= 0.5f && value <= 8))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScreenShape> parseScreenShape(std::string_view text) {
    const auto at = text.find('@');
    const std::string_view size = text.substr(0, at);
    const auto x = size.find('x');
    if (x == size.npos)
        return std::nullopt;
    const auto width = side(size.substr(0, x));
    const auto height = side(size.substr(x + 1));
    const auto pixelRatio = at == text.npos ? std::optional<float>(1) : ratio(text.substr(at + 1));
    if (!width || !height || !pixelRatio)
        return std::nullopt;
    return ScreenShape{{static_cast<float>(*width), static_cast<float>(*height)}, *pixelRatio};
}

float pointsPerUnit(Vec2 points) {
    const float fit = std::min(points.x / kDesignScreen.x, points.y / kDesignScreen.y);
    return std::max(fit, kSmallestUnit);
}

Vec2 canvasUnitsFor(Vec2 points) {
    // Raising each side to at least 1 keeps a zero-sized screen from producing a zero-sized
    // canvas.
    const Vec2 safe{std::max(points.x, 1.0f), std::max(points.y, 1.0f)};
    const float scale = pointsPerUnit(safe);
    // For 1688 by 585 points the fits are 2 and 1.5; the smaller wins, giving 1125 by 390 units.
    return {std::round(safe.x / scale), std::round(safe.y / scale)};
}

void fitCanvasesToScreen(EventSystem& events, Vec2 points, float pixelsPerPoint) {
    events.setCanvasScreenSize(canvasUnitsFor(points));
    events.setPixelsPerPoint(pixelsPerPoint);
}

void fitCanvasesToScreen(Engine& engine, Vec2 points, float pixelsPerPoint) {
    if (EventSystem* events = EventSystem::find(engine))
        fitCanvasesToScreen(*events, points, pixelsPerPoint);
}

}  // namespace engine
