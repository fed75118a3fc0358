/*
 * Ends a run on a quit request or once its frame budget is spent.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace platform {

bool HeadlessPlatform::pollEvents(engine::Engine& engine) {
    if (engine.app().quitRequested() || frames_ >= maxFrames_)
        return false;
    ++frames_;
    return true;
}

}  // namespace platform
