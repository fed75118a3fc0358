#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
struct ScreenShape;
}  // namespace engine

namespace platform {

// An opaque RGBA picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at x from the left, y from the top.
    const std::uint8_t* at(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Draws what the engine's scenes hold now, once, for this screen (its points times its pixel
// ratio in pixels), on SDL's offscreen video driver (no display needed). Nothing, with the
// reason in `error`, when no OpenGL ES 2 context can be made.
std::optional<Picture> captureFrame(engine::Engine& engine, const engine::ScreenShape& screen,
                                    std::string& error);

// False, with the reason in `error`, when the file cannot be written.
bool writePng(const Picture& picture, const std::filesystem::path& file, std::string& error);

}  // namespace platform
