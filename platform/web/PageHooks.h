#pragma once

namespace engine {
class Engine;
}

namespace platform {

// The engine the page's hooks read (window.tidewild on the page: the browser test asks it which
// scene is showing, where a control is, and what is saved). They only read.
void setPageHooksEngine(engine::Engine* engine);

}  // namespace platform
