#pragma once

#include <SDL2/SDL_video.h>

#include <memory>
#include <string>

namespace platform {

// A window with a current OpenGL ES 2 context, the one kind of surface the renderer draws into.
// SDL's video is set up with the first one and shut down with it.
class GlWindow {
public:
    // Null when SDL, the window or the context cannot be made; `error` then says why.
    static std::unique_ptr<GlWindow> open(const std::string& title, int width, int height,
                                          Uint32 windowFlags, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    // The window in the points mouse and touch positions are given in.
    void windowSize(int& width, int& height) const;
    // The window in points of a 96 dpi screen, from the display's reported density, so the
    // interface keeps its physical size on dense screens. A density SDL cannot tell, or one
    // out of all reason, counts as 96 dpi.
    float pointsPerWindowUnit() const;
    // The drawable in pixels (larger than the window on high-density screens).
    void drawableSize(int& width, int& height) const;
    void swap() { SDL_GL_SwapWindow(window_); }

private:
    GlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace platform
