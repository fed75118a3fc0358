#pragma once

#include "platform/shared/ScreenMapping.h"

namespace engine {
class Engine;
}

namespace platform {

// The canvas's size on the page in CSS pixels.
engine::Vec2 canvasCssSize(const char* canvasSelector);

// CSS pixels of the canvas to the canvases' screen, and back.
ScreenMapping canvasMapping(engine::Engine& engine, const char* canvasSelector);

// Drawing-buffer pixels per CSS pixel: the device's pixel ratio, capped.
float drawingPixelRatio();

// Keeps the canvas's drawing buffer at its CSS size times the device's pixel ratio (capped, so
// a phone's fill rate holds), and returns that size.
void fitDrawingBuffer(const char* canvasSelector, int& width, int& height);

}  // namespace platform
