/*
 * Opens an SDL window with an OpenGL ES 2 context and owns both until destruction. Opening takes
 * the video subsystem, the window and the context in that order; a failure writes its reason to
 * the error string, undoes the steps already taken and returns null.
 */
#include "platform/sdl/GlWindow.h"

#include <SDL2/SDL.h>

namespace platform {

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, int width, int height,
                                         Uint32 windowFlags, std::string& error) {
    // EGL on X11 too, so the renderer's OpenGL ES calls go to the same library on every driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes while creating the window and the context, so they must be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, windowFlags | SDL_WINDOW_OPENGL);
    if (!window) {
        // The message is copied before the clean-up, since later SDL calls may replace it.
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    return std::unique_ptr<GlWindow>(new GlWindow(window, context));
}

GlWindow::~GlWindow() {
    // Released in reverse order of opening: the context needs its window, and the window needs the
    // video subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

float GlWindow::pointsPerWindowUnit() const {
    constexpr float kPointDpi = 96;
    float diagonal = 0, horizontal = 0, vertical = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The negated range test also rejects a NaN density. Without a usable value, one window unit
    // counts as one point.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0 ||
        !(horizontal >= 72 && horizontal <= 480))
        return 1;
    // A display of 192 dpi gives 96 / 192 = 0.5 points per unit.
    return kPointDpi / horizontal;
}

void GlWindow::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace platform
