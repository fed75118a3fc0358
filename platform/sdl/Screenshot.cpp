/*
 * Renders one frame in a hidden window and returns it as pixels, which writePng() can store.
 * captureFrame() opens the window, fits the canvases, draws, reads the framebuffer back, then
 * turns the rows over and makes them opaque. The context lives only as long as that call, while
 * the picture owns its pixels and outlives it.
 */
#include "platform/sdl/Screenshot.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/ScreenScale.h"
#include "platform/sdl/GlWindow.h"
#include "render/Renderer.h"

namespace platform {

namespace {

// GL reads rows bottom first; a picture is kept top first.
void flipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    // With a height of 5, rows 0 and 4 trade places, then 1 and 3; row 2 stays.
    const auto rowBytes = static_cast<std::ptrdiff_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                         pixels.begin() + bottom * rowBytes);
}

}  // namespace

std::optional<Picture> captureFrame(engine::Engine& engine, const engine::ScreenShape& screen,
                                    std::string& error) {
    // Rounded to whole pixels and at least 1: 640.5 points at a ratio of 1.5 give 960.75, so 961.
    const int width =
        std::max(1, static_cast<int>(std::lround(screen.points.x * screen.pixelRatio)));
    const int height =
        std::max(1, static_cast<int>(std::lround(screen.points.y * screen.pixelRatio)));
    // SDL picks its driver when video starts, so the hint must come before the window is opened.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    auto window = GlWindow::open("Tidewild", width, height, SDL_WINDOW_HIDDEN, error);
    if (!window)
        return std::nullopt;
    Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    {
        // The renderer's objects go before the context does.
        render::Renderer renderer;
        engine::fitCanvasesToScreen(engine, screen.points, screen.pixelRatio);
        renderer.drawFrame(engine, width, height);
        // Rows are read without padding, to match the buffer of width * height * 4 bytes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    }
    flipRows(picture.rgba, width, height);
    // A screenshot is opaque whatever alpha the frame left behind.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    return picture;
}

bool writePng(const Picture& picture, const std::filesystem::path& file, std::string& error) {
    // The last argument is the distance between rows in bytes, here exactly one row.
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace platform
