#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace render {

// Whether a frame would look as the last one drawn, so a still menu need not be drawn again.
// Only a screen of canvases can be still: with a world in view, every frame is drawn. The
// canvases' look is summed up from what the UI pass reads: canvases in draw order with their
// screens, text sizes and contrast, and under them every active rectangle, picture and text
// with its place, colour, fill, turn and words, at the drawable's size.
class StillFrame {
public:
    // True when nothing drawn would change since the last call that returned false.
    bool unchanged(const engine::Engine& engine, int widthPixels, int heightPixels);
    // The next frame is drawn whatever it shows (the window was uncovered or resized).
    void forget() { last_.reset(); }

private:
    std::optional<std::uint64_t> last_;
};

}  // namespace render
