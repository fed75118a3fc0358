/*
 * Measures the canvas on the page in CSS pixels and builds both the input mapping and the drawing
 * buffer's size on that one measurement, so touches and pixels agree about where the canvas is.
 */
#include "platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Past this a phone draws more pixels than it can fill at 60 frames a second.
constexpr double kMostPixelRatio = 2.0;
// The canvases' own size, before any canvas exists.
constexpr engine::Vec2 kScreen{1280, 720};

}  // namespace

engine::Vec2 canvasCssSize(const char* canvasSelector) {
    // An element that is not found leaves these untouched, so the size falls back to 1 by 1.
    double width = 1, height = 1;
    emscripten_get_element_css_size(canvasSelector, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

ScreenMapping canvasMapping(engine::Engine& engine, const char* canvasSelector) {
    return screenMappingFor(engine, canvasCssSize(canvasSelector), kScreen);
}

float drawingPixelRatio() {
    return static_cast<float>(std::min(emscripten_get_device_pixel_ratio(), kMostPixelRatio));
}

void fitDrawingBuffer(const char* canvasSelector, int& width, int& height) {
    const engine::Vec2 css = canvasCssSize(canvasSelector);
    const double ratio = drawingPixelRatio();
    // A canvas 390 CSS pixels wide at a ratio of 3 gets 390 * 2 = 780 pixels; a collapsed one
    // still gets 1.
    const int wanted = std::max(1, static_cast<int>(std::lround(css.x * ratio)));
    const int wantedHeight = std::max(1, static_cast<int>(std::lround(css.y * ratio)));
    emscripten_get_canvas_element_size(canvasSelector, &width, &height);
    // Setting a canvas's size clears it, even to the same size, so it is set only on a change.
    if (width != wanted || height != wantedHeight) {
        emscripten_set_canvas_element_size(canvasSelector, wanted, wantedHeight);
        width = wanted;
        height = wantedHeight;
    }
}

}  // namespace platform
