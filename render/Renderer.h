#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace render {

// Draws what the engine's scenes hold into the current OpenGL ES 2 context: the world from the
// scene's camera under the day cycle's sun, then every canvas on top in hierarchy order. It reads
// the engine's objects and writes nothing back. Made and used on the thread that owns the
// context, after the context exists.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame at the drawable's size in pixels; the canvases scale to it.
    void drawFrame(engine::Engine& engine, int widthPixels, int heightPixels);

private:
    struct State;
    void labelItemInReach(const engine::Engine& engine, int widthPixels, int heightPixels);
    std::unique_ptr<State> state_;
};

}  // namespace render
